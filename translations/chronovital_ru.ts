<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>cv::TAlerts</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>%1: the good zone begins</source>
        <translation>%1: начинается хорошая зона</translation>
    </message>
    <message>
        <source>Lucky point: %1 and %2</source>
        <translation>Точка удачи: %1 и %2</translation>
    </message>
    <message>
        <source>Until %1.</source>
        <translation>До %1.</translation>
    </message>
    <message>
        <source>At %1, both at %2%.</source>
        <translation>В %1 оба на %2%.</translation>
    </message>
</context>
<context>
    <name>cv::TCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Сейчас</translation>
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
        <source>&amp;Birth</source>
        <translation>&amp;Рождение</translation>
    </message>
    <message>
        <source>User’s birthday</source>
        <translation>День рождения пользователя</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>Show hint</source>
        <translation>Показать подсказку</translation>
    </message>
    <message>
        <source>Screen sa&amp;ver</source>
        <translation>&amp;Хранитель экрана</translation>
    </message>
    <message>
        <source>L&amp;P</source>
        <translation>Т&amp;У</translation>
    </message>
    <message>
        <source>Show Lucky Points</source>
        <translation>Показать точки удачи</translation>
    </message>
    <message>
        <source>&amp;Cardioids</source>
        <translation>&amp;Кардиоиды</translation>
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
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Информация о программе</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>&amp;Запускать при входе в систему</translation>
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
    <message>
        <source>S&amp;top</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>С&amp;тарт</translation>
    </message>
    <message>
        <source>Export to &amp;calendar…</source>
        <translation>Экспорт в &amp;календарь…</translation>
    </message>
    <message>
        <source>The good zones and lucky points of the next 30 days as a calendar file</source>
        <translation>Хорошие зоны и точки удачи следующих 30 дней в файле календаря</translation>
    </message>
    <message>
        <source>&amp;Activity periods</source>
        <translation>&amp;Периоды активности</translation>
    </message>
</context>
<context>
    <name>cv::TDataModuleDB</name>
    <message>
        <source>The database is not open</source>
        <translation>База данных не открыта</translation>
    </message>
    <message>
        <source>this SQLite library cannot be set to read it safely</source>
        <translation>эту библиотеку SQLite не удаётся настроить на безопасное чтение</translation>
    </message>
    <message>
        <source>it has no table &quot;%1&quot;</source>
        <translation>в ней нет таблицы &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the table &quot;%1&quot; has no column &quot;%2&quot;</source>
        <translation>в таблице &quot;%1&quot; нет столбца &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Error:<byte value="xd"/>
The reference database %1 cannot be read: %2<byte value="xd"/>
The meridian names and tips stay empty. Put an intact %3 in its place (installing the program again does this) and start the program again.</source>
        <translation>Ошибка:<byte value="xd"/>
Не удаётся прочитать справочную базу данных %1: %2<byte value="xd"/>
Названия меридианов и советы будут пустыми. Положите на её место исправный файл %3 (это делает повторная установка программы) и запустите программу снова.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>The reference database %1 is in use by another program.<byte value="xd"/>
The meridian names and tips stay empty until it is free; the program tries to read it again every minute.</source>
        <translation>Справочная база данных %1 занята другой программой.<byte value="xd"/>
Названия меридианов и советы будут пустыми, пока она не освободится; программа пробует прочитать её снова каждую минуту.</translation>
    </message>
    <message>
        <source>The database file %1 was not found!</source>
        <translation>Файл базы данных %1 не найден!</translation>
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
        <translation>© 2026 Люмивара. Все права защищены.</translation>
    </message>
    <message>
        <source>Idea and method: Lumivara</source>
        <translation>Идея и методика: Люмивара</translation>
    </message>
    <message>
        <source>Programming: Lumivara</source>
        <translation>Программирование: Люмивара</translation>
    </message>
    <message>
        <source>Traditional lore, not medical advice.</source>
        <translation>Традиционное учение, а не медицинский совет.</translation>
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
    <name>cv::TFormChronovital</name>
    <message>
        <source>Activity periods</source>
        <translation>Периоды активности</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>
</source>
        <translation>Не удалось сохранить настройки.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Export to calendar</source>
        <translation>Экспорт в календарь</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Файлы календаря (*.ics)</translation>
    </message>
</context>
<context>
    <name>cv::TFormHint</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source> Short tip </source>
        <translation> Короткий совет </translation>
    </message>
    <message>
        <source> Lucky point </source>
        <translation> Точка удачи </translation>
    </message>
    <message>
        <source> Large tip </source>
        <translation> Длинный совет </translation>
    </message>
    <message>
        <source>The tips retell the traditional lore of the organ clock. They are not medical advice and do not replace a doctor.</source>
        <translation>Советы программы пересказывают традиционное учение о часах органов. Это не медицинские рекомендации, и они не заменяют врача.</translation>
    </message>
</context>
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
    <message>
        <source>Palette:</source>
        <translation>Палитра:</translation>
    </message>
    <message>
        <source>Designed</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Color-blind</source>
        <translation>Для дальтоников</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Оповещения</translation>
    </message>
    <message>
        <source>Start of the good zone</source>
        <translation>Начало хорошей зоны</translation>
    </message>
    <message>
        <source>Lucky points</source>
        <translation>Точки удачи</translation>
    </message>
    <message>
        <source>Minutes early:</source>
        <translation>Минут заранее:</translation>
    </message>
    <message>
        <source>Quiet hours:</source>
        <translation>Тихие часы:</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Тихие часы с</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Тихие часы до</translation>
    </message>
</context>
<context>
    <name>cv::THeader</name>
    <message>
        <source>Next day</source>
        <translation>Следующий день</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Next hour</source>
        <translation>Следующий час</translation>
    </message>
    <message>
        <source>Previous hour</source>
        <translation>Предыдущий час</translation>
    </message>
    <message>
        <source>Next minute</source>
        <translation>Следующая минута</translation>
    </message>
    <message>
        <source>Previous minute</source>
        <translation>Предыдущая минута</translation>
    </message>
</context>
<context>
    <name>cv::TIndicators</name>
    <message>
        <source>Current activity</source>
        <translation>Текущая активность</translation>
    </message>
    <message>
        <source>good zone</source>
        <translation>хорошая зона</translation>
    </message>
    <message>
        <source>50/50 zone</source>
        <translation>зона 50/50</translation>
    </message>
    <message>
        <source>bad zone</source>
        <translation>плохая зона</translation>
    </message>
    <message>
        <source>%1%, %2</source>
        <translation>%1%, %2</translation>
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
    <name>cv::TInterfaceLanguage</name>
    <message>
        <source>Lumivara</source>
        <translation>Люмивара</translation>
    </message>
</context>
<context>
    <name>cv::TLoginStart</name>
    <message>
        <source>Error!<byte value="xd"/>
Start at login could not be changed:<byte value="xd"/>
</source>
        <translation>Ошибка!<byte value="xd"/>
Не удалось изменить запуск при входе в систему:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>cv::TPeriodsPanel</name>
    <message>
        <source>Activity periods</source>
        <translation>Периоды активности</translation>
    </message>
    <message>
        <source>Lucky point %1</source>
        <translation>Точка удачи %1</translation>
    </message>
    <message>
        <source>%1 and %2, %3%: %4</source>
        <translation>%1 и %2, %3%: %4</translation>
    </message>
    <message>
        <source>Good periods: %1.</source>
        <translation>Хорошие периоды: %1.</translation>
    </message>
    <message>
        <source>50/50 periods: %1.</source>
        <translation>Периоды 50/50: %1.</translation>
    </message>
    <message>
        <source>Bad periods: %1.</source>
        <translation>Плохие периоды: %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>The shown time lies in one of them.</source>
        <translation>Показанное время лежит в одном из них.</translation>
    </message>
    <message>
        <source>The shown time lies in none of them.</source>
        <translation>Показанное время не лежит ни в одном из них.</translation>
    </message>
</context>
<context>
    <name>cv::TProgramHelp</name>
    <message>
        <source>The help file was not found:<byte value="xd"/>
</source>
        <translation>Файл справки не найден:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No program could be started to show the help file:<byte value="xd"/>
</source>
        <translation>Не удалось запустить программу для показа файла справки:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>cv::TScreenSaverInstall</name>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>XScreenSaver, the screen saver of this system, is not installed.<byte value="xd"/>
Install it with the system&apos;s package manager (on Debian and Ubuntu: sudo apt install xscreensaver), then choose &quot;Screen saver&quot; again.<byte value="xd"/>
Without it, the command &quot;Chronovital.scr /s&quot; shows the screen saver at once.</source>
        <translation>XScreenSaver, хранитель экрана этой системы, не установлен.<byte value="xd"/>
Установите его менеджером пакетов системы (в Debian и Ubuntu: sudo apt install xscreensaver) и выберите «Хранитель экрана» снова.<byte value="xd"/>
Без него команда &quot;Chronovital.scr /s&quot; сразу показывает хранитель экрана.</translation>
    </message>
    <message>
        <source>The screen saver program was not found:</source>
        <translation>Программа хранителя экрана не найдена:</translation>
    </message>
    <message>
        <source>Screen saver is already installed!</source>
        <translation>Хранитель экрана уже установлен!</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Install screen saver?</source>
        <translation>Установить хранитель экрана?</translation>
    </message>
    <message>
        <source>The XScreenSaver settings could not be written:</source>
        <translation>Не удалось записать настройки XScreenSaver:</translation>
    </message>
    <message>
        <source>Error!<byte value="xd"/>Start the program as admin and all will be OK!</source>
        <translation>Ошибка!<byte value="xd"/>Запустите программу от имени Администратора.</translation>
    </message>
</context>
<context>
    <name>cv::TSettingsFile</name>
    <message>
        <source>Set in settings</source>
        <translation>Установить в настройках</translation>
    </message>
    <message>
        <source>The file as it was is kept in %1.</source>
        <translation>Файл в прежнем виде сохранён в %1.</translation>
    </message>
    <message>
        <source>No copy of it could be kept (%1), so the settings will not be saved over it.</source>
        <translation>Сохранить его копию не удалось (%1), поэтому настройки не будут записаны поверх него.</translation>
    </message>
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
    <message>
        <source>The birth date &quot;%1&quot; in %2 could not be read as a date, so 1 January 2000 is used. The file keeps the text as it is until you choose your birth date in the settings.</source>
        <translation>Дату рождения &quot;%1&quot; в %2 не удалось прочитать, поэтому используется 1 января 2000 года. Файл сохранит этот текст, пока вы не выберете дату рождения в настройках.</translation>
    </message>
    <message>
        <source>The settings file %1 has lines with bytes that are not text (a name saved in another code page, for instance). Each such byte is read as &quot;%2&quot;: a name keeps its other letters, a value that cannot be read so has taken its default value.</source>
        <translation>Файл настроек %1 содержит строки с байтами, которые не являются текстом (например, имя, сохранённое в другой кодировке). Каждый такой байт прочитан как «%2»: имя сохраняет остальные буквы, а значение, которое так не читается, получило значение по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 is too large to be a settings file and was not read: every setting has its default value.</source>
        <translation>Файл настроек %1 слишком велик для файла настроек и не был прочитан: все настройки получили значения по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: every setting has its default value.</source>
        <translation>Файл настроек %1 не удалось прочитать: все настройки получили значения по умолчанию.</translation>
    </message>
</context>
<context>
    <name>cv::TTimeRuler</name>
    <message>
        <source>The Lucky Points arise, when the life Time moments allow You to move ahead, excluding Your stagnation being!</source>
        <translation>Точки Удачи- это момент Времени, который позволит Вам продвинуться вперёд, а не стоять на месте!</translation>
    </message>
    <message>
        <source>Time ruler</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>Shown time</source>
        <translation>Показанное время</translation>
    </message>
</context>
<context>
    <name>cv::TTrayIcon</name>
    <message>
        <source>LMB- good periods</source>
        <translation>ЛКМ- удачные периоды</translation>
    </message>
    <message>
        <source>RMB- menu</source>
        <translation>ПКМ- меню</translation>
    </message>
    <message>
        <source>Successful periods</source>
        <translation>Удачные периоды</translation>
    </message>
</context>
</TS>
