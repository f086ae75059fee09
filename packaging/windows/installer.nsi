; The Windows installer of Lumivara: the installed folder of the windows-qt build (STAGE) as a
; 64-bit NSIS setup program. Made by the package-windows target, which passes
;   VERSION  the file version (2.0.0.1)     STAGE    the folder cmake --install made
;   ICON     the program icon
;   OUTFILE  the setup program to write      FILES    the File lines of STAGE (InstallerFiles.cmake)
;   UNFILES  the matching Delete lines, so that the uninstaller removes only what was installed
; Per machine into Program Files\Lumivara (elevated) or per user (no elevation); /S installs and
; uninstalls silently, /D= names the folder, /AllUsers or /CurrentUser choose without the page.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Lumivara"
!define PUBLISHER "Lumivara"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumivara"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

; Elevation only for a per-machine installation; a user without rights installs for himself.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; The uninstaller finds its mode itself (un.onInit): the registry key that names its folder.
!define MULTIUSER_NOUNINSTALL
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Chronovital.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The pages follow the system's language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString SectionProgram ${LANG_ENGLISH} "Lumivara"
LangString SectionProgram ${LANG_RUSSIAN} "Люмивара"
LangString SectionProgramText ${LANG_ENGLISH} "The program, its database, the help and the report tool."
LangString SectionProgramText ${LANG_RUSSIAN} "Программа, её база данных, справка и программа отчётов."
LangString SectionSaver ${LANG_ENGLISH} "Screen saver"
LangString SectionSaver ${LANG_RUSSIAN} "Хранитель экрана"
LangString SectionSaverText ${LANG_ENGLISH} "Puts the screen saver into the system folder and opens the screen saver settings (for all users: needs administrator rights)."
LangString SectionSaverText ${LANG_RUSSIAN} "Копирует хранитель экрана в системную папку и открывает настройки хранителя экрана (для всех пользователей: нужны права администратора)."
LangString SaverNeedsAllUsers ${LANG_ENGLISH} "The screen saver goes into the system folder only in an installation for all users; it stays in the program's folder."
LangString SaverNeedsAllUsers ${LANG_RUSSIAN} "Хранитель экрана копируется в системную папку только при установке для всех пользователей; он остаётся в папке программы."

Var SaverInSystem

Section "!$(SectionProgram)" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Chronovital.exe" "" "$INSTDIR\Chronovital.exe" 0

  ; Installed programs (SHCTX: HKLM for all users, HKCU for one); InstallLocation also tells the
  ; screen saver in the system folder where the help is.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Chronovital.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "$(SectionSaver)" SecSaver
  ${If} $MultiUser.InstallMode != "AllUsers"
    DetailPrint "$(SaverNeedsAllUsers)"
    Return
  ${EndIf}
  CopyFiles /SILENT "$INSTDIR\Chronovital.scr" "$SYSDIR\Chronovital.scr"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "SaverInSystem" 1
  ${IfNot} ${Silent}
    Exec '"$SYSDIR\rundll32.exe" desk.cpl,InstallScreenSaver $SYSDIR\Chronovital.scr'
  ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(SectionProgramText)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecSaver} "$(SectionSaverText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  ; /D= sets the folder before this runs; the install mode would put its default over it.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Function un.onInit
  ; Installed for all users when the machine's key names this folder.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ReadRegDWORD $SaverInSystem SHCTX "${UNINSTALL_KEY}" "SaverInSystem"
  ${If} $SaverInSystem == 1
    Delete "$SYSDIR\Chronovital.scr"
  ${EndIf}
  ; A start at login that points at the removed program would fail at every login.
  ReadRegStr $0 HKCU "${RUN_KEY}" "Chronovital"
  StrLen $1 "$INSTDIR"
  StrCpy $2 $0 $1 1
  ${If} $2 == "$INSTDIR"
    DeleteRegValue HKCU "${RUN_KEY}" "Chronovital"
  ${EndIf}

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !include "${UNFILES}"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only if empty: a portable Chronovital.ini or anything else of the user's stays.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
