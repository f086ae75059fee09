// A screen saver password provider for the tests: its verifier says it was asked (the variable
// LUMIVARA_PASSWORD_ASKED of the process) and answers as LUMIVARA_PASSWORD_ANSWER says: "1" for
// a right password, anything else for a wrong one or a cancelled dialog.

#include <windows.h>

extern "C" BOOL WINAPI VerifyScreenSavePwd(HWND /*window*/) {
    SetEnvironmentVariableW(L"LUMIVARA_PASSWORD_ASKED", L"1");
    wchar_t answer[8] = {};
    GetEnvironmentVariableW(L"LUMIVARA_PASSWORD_ANSWER", answer, 8);
    return answer[0] == L'1' && answer[1] == L'\0' ? TRUE : FALSE;
}
