<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>cv::TFormSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Сворачивать в трей</translation>
    </message>
    <message>
        <source>Tip every (min):</source>
        <translation>Совет каждые (мин):</translation>
    </message>
    <message>
        <source>Show meridian color</source>
        <translation>Показывать цвет меридиана</translation>
    </message>
    <message>
        <source>Show time periods</source>
        <translation>Показывать периоды времени</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Периоды</translation>
    </message>
    <message>
        <source>Good:</source>
        <translation>Хорошо:</translation>
    </message>
    <message>
        <source>50/50:</source>
        <translation>50/50:</translation>
    </message>
    <message>
        <source>Bad:</source>
        <translation>Плохо:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Day and time of birth:</source>
        <translation>День и время рождения:</translation>
    </message>
</context>
<context>
    <name>cv::TIniFile</name>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Не удаётся сохранить настройки в %1: %2</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>не задано имя файла</translation>
    </message>
</context>
<context>
    <name>cv::TSettingsFile</name>
    <message>
        <source>Cannot create the folder %1 for the settings file</source>
        <translation>Не удаётся создать папку %1 для файла настроек</translation>
    </message>
    <message>
        <source>%1 is not a file, so the settings are not written there</source>
        <translation>%1 не является файлом, поэтому настройки туда не записываются</translation>
    </message>
    <message>
        <source>it is no longer a file</source>
        <translation>это больше не файл</translation>
    </message>
    <message>
        <source>%1 could not be read whole and no copy of it could be kept (%2), so it is not written over</source>
        <translation>%1 не удалось прочитать целиком, а сохранить его копию не удалось (%2), поэтому он не перезаписывается</translation>
    </message>
</context>
<context>
    <name>cv::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Вер.</translation>
    </message>
    <message>
        <source>© 2026 Lumivara. All rights reserved.</source>
        <translation>© 2026 Lumivara. Все права защищены.</translation>
    </message>
    <message>
        <source>Idea and method: Lumivara</source>
        <translation>Идея и методика: Lumivara</translation>
    </message>
    <message>
        <source>Programming: Lumivara</source>
        <translation>Программирование: Lumivara</translation>
    </message>
</context>
<context>
    <name>cv::TFormCardioids</name>
    <message>
        <source>Cardioids</source>
        <translation>Кардиоиды</translation>
    </message>
</context>
<context>
    <name>cv::TCommands</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Current date and time</source>
        <translation>Текущие дата и время</translation>
    </message>
    <message>
        <source>Start\stop time</source>
        <translation>Запуск\остановка времени</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Рождение</translation>
    </message>
    <message>
        <source>User’s birthday</source>
        <translation>День рождения пользователя</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Показать подсказку</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>ТУ</translation>
    </message>
    <message>
        <source>Show Lucky Points</source>
        <translation>Показать точки удачи</translation>
    </message>
    <message>
        <source>Cardioids</source>
        <translation>Кардиоиды</translation>
    </message>
    <message>
        <source>Show cardioids</source>
        <translation>Показать кардиоиды</translation>
    </message>
    <message>
        <source>Help file</source>
        <translation>Файл справки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Информация о программе</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>50/50</source>
        <translation>50/50</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Плохо</translation>
    </message>
</context>
<context>
    <name>cv::TFormChronovital</name>
    <message>
        <source>Activity periods</source>
        <translation>Периоды активности</translation>
    </message>
</context>
<context>
    <name>cv::TIndicators</name>
    <message>
        <source>Current activity</source>
        <translation>Текущая активность</translation>
    </message>
</context>
<context>
    <name>cv::TFormHint</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
</context>
</TS>
