<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLineParser</name>
    <message>
        <location filename="../../app/CommandLineParser.cpp" line="+6"/>
        <source>Version OCR</source>
        <translation>Версия OCR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release date</source>
        <translation>Дата выпуска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start from file</source>
        <translation>Открыть файл при запуске</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>started-from-file</source>
        <translation>файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command line interface</source>
        <translation>Интерфейс командной строки</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../../ui/ExportController.cpp" line="+50"/>
        <source>Save Document</source>
        <translation>Сохранить документ</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+20"/>
        <source>Vorlix OCR</source>
        <translation>VORLIX OCR</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Would you like to open %1 with a suitable application?</source>
        <translation>Открыть файл %1 в приложении по умолчанию?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save project as PDF</source>
        <translation>Сохранить проект в PDF</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot save project as pdf!</source>
        <translation>Ошибка сохранения проекта в PDF!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>save file</source>
        <translation>Сохранить файл.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot save project as images!</source>
        <translation>Невозможно сохранить проект как изображения!</translation>
    </message>
</context>
<context>
    <name>FRExportSettings</name>
    <message>
        <location filename="../../recognition/FRExportSettings.cpp" line="+221"/>
        <source>Unknown FileExportFormat: %1</source>
        <translation>Неизвестный FileExportFormat: %1</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Paragraphs</source>
        <translation>Параграфы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paragraphs and fonts</source>
        <translation>Параграфы и шрифты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full flexible</source>
        <translation>Редактируемая копия</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Exact copy</source>
        <translation>Точная копия</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Text only</source>
        <translation>Только текст</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Text with pictures</source>
        <translation>Текст с изображениями</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Image on text</source>
        <translation>Изображение в тексте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text on image</source>
        <translation>Текст в изображение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image only</source>
        <translation>Только изображения</translation>
    </message>
</context>
<context>
    <name>FRService</name>
    <message>
        <location filename="../../recognition/FRService.cpp" line="+360"/>
        <location line="+5"/>
        <source>Content Engine Error</source>
        <translation>Ошибка Content Engine</translation>
    </message>
    <message>
        <location line="-295"/>
        <source>Core languages</source>
        <translation>Основные языки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional languages</source>
        <translation>Дополнительные языки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constructed languages</source>
        <translation>Искусственные языки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formal languages</source>
        <translation>Формальные языки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data types</source>
        <translation>Типы данных</translation>
    </message>
    <message>
        <location line="+287"/>
        <source>Cannot export to file %1 with MIME type %2</source>
        <translation>Невозможно экспортировать в файл %1 с типом MIME %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no recognised document to export.</source>
        <translation>Нет распознанного документа для экспорта.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>No text was found on page %1: check the page image and the recognition languages.</source>
        <translation>На странице %1 не найден текст: проверьте изображение страницы и языки распознавания.</translation>
    </message>
</context>
<context>
    <name>ImagesContainer</name>
    <message>
        <location filename="../../pagestore/ImagesContainer.cpp" line="+62"/>
        <source>at most %1 pixels a side and %2 megapixels</source>
        <translation>не более %1 пикселей по стороне и %2 мегапикселей</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This is not a regular file (a folder, device or pipe); it was not opened.</source>
        <translation>Это не обычный файл (папка, устройство или канал); он не открывался.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The image is too large: %1 x %2 pixels (%3).</source>
        <translation>Изображение слишком велико: %1 x %2 пикселей (%3).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1 is too large and was left out: %2 x %3 pixels (%4).</source>
        <translation>Страница %1 слишком велика и пропущена: %2 x %3 пикселей (%4).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file is damaged or cut short; only what could be read was added.</source>
        <translation>Файл повреждён или обрезан; добавлено только то, что удалось прочитать.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 is damaged and was left out.</source>
        <translation>Страница %1 повреждена и пропущена.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 cannot be read and was left out.</source>
        <translation>Страницу %1 не удалось прочитать, она пропущена.</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>An import is in progress</source>
        <translation>Идёт импорт файлов</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Page %1 is too large and was left out: %2 x %3 points would be %4 x %5 pixels at %6 dpi (%7).</source>
        <translation>Страница %1 слишком велика и пропущена: %2 x %3 пунктов при %6 dpi дали бы %4 x %5 пикселей (%7).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Page %1 could not be rendered.</source>
        <translation>Не удалось отрисовать страницу %1.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../../scanning/ui/PasswordDialog.ui" line="+14"/>
        <source>To access the device</source>
        <translation>Доступ к устройству</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter your username:</source>
        <translation>Введите имя пользователя:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>echo</source>
        <translation>Показать</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PasswordsPermissionsDialog</name>
    <message>
        <location filename="../../recognition/ui/PasswordsPermissionsDialog.ui" line="+14"/>
        <source>Passwords and permissions</source>
        <translation>Пароли и права доступа</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Owner password:</source>
        <translation>Пароль владельца:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>User password:</source>
        <translation>Пароль пользователя:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Permissions:</source>
        <translation>Права доступа:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add annotations</source>
        <translation>Добавить аннотации</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assemble document</source>
        <translation>Собрать документ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Extract text and graphics</source>
        <translation>Извлечение текста и графики</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fill form fields</source>
        <translation>Заполнять поля формы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modify content</source>
        <translation>Изменить содержимое</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../recognition/FRBaseService.cpp" line="+87"/>
        <source>Content Engine Error</source>
        <translation>Ошибка Content Engine</translation>
    </message>
    <message>
        <location filename="../../recognition/FRExportSettings.cpp" line="+151"/>
        <source>Content Engine Export Settings Error</source>
        <translation>Ошибка настроек экспортов Content Engine</translation>
    </message>
</context>
<context>
    <name>SaneCore::BatchDelayOption</name>
    <message>
        <location filename="../../scanning/BatchDelayOption.cpp" line="+20"/>
        <source>Batch mode time delay</source>
        <translation>Задержка пакетного сканирования</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Specify the time delay between each scan when batch mode is enabled.</source>
        <translation>Задержка между сканированиями в пакетном режиме.</translation>
    </message>
</context>
<context>
    <name>SaneCore::BatchModeOption</name>
    <message>
        <location filename="../../scanning/BatchModeOption.cpp" line="+19"/>
        <source>Batch mode with time delay</source>
        <translation>Пакетный режим с задержкой</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enables batch mode scanning. Continues scanning after a delay until canceled.</source>
        <translation>Включает пакетное сканирование: после каждой страницы и паузы сканирование продолжается, пока его не остановят.</translation>
    </message>
</context>
<context>
    <name>SaneCore::Interface</name>
    <message>
        <location filename="../../scanning/InterfacePrivate.cpp" line="+551"/>
        <source>Scanning stopped by user.</source>
        <translation>Сканирование остановлено пользователем.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The scanner sent image data that can not be read.</source>
        <translation>Сканер передал данные изображения, которые невозможно прочитать.</translation>
    </message>
</context>
<context>
    <name>SaneCore::InvertOption</name>
    <message>
        <location filename="../../scanning/InvertOption.cpp" line="+19"/>
        <source>Invert colors</source>
        <translation>Инвертировать цвета</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invert the colors of the scanned image.</source>
        <translation>Инвертировать цвета отсканированного изображения.</translation>
    </message>
</context>
<context>
    <name>SaneCore::PageSizeOption</name>
    <message>
        <location filename="../../scanning/PageSizeOption.cpp" line="+64"/>
        <source>Landscape %1</source>
        <comment>Page size landscape</comment>
        <translation>%1 (альбомная)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scan area size</source>
        <translation>Размер области сканирования</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select a predefined page size for the scanning area.</source>
        <translation>Выберите стандартный размер страницы для области сканирования.</translation>
    </message>
</context>
<context>
    <name>SaneCore::ScannerSelectDialog</name>
    <message>
        <location filename="../../scanning/ui/ScannerSelectDialog.ui" line="+14"/>
        <source>Select Scanner</source>
        <translation>Выберите сканер</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Favorite Scanners</source>
        <translation>Сканеры</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Update list of scanners</source>
        <translation>Обновить список сканеров</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear scanner list</source>
        <translation>Очистить список сканеров</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Available Scanners</source>
        <translation>Доступные сканеры</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please wait, we are searching for available devices</source>
        <translation>Подождите, идёт поиск доступных устройств</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>StopScan</source>
        <translation>Остановить сканирование</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Setup &amp;&amp; Scan</source>
        <translation>Настроить и сканировать</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../scanning/ui/ScannerSelectDialog.cpp" line="+297"/>
        <location line="+76"/>
        <location line="+137"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="-213"/>
        <source>Scanning device is not activated</source>
        <translation>Сканирующее устройство не активировано</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpeningFailed</source>
        <translation>Открытие не удалось</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>opening the scanner failed for unknown reasons</source>
        <translation>Открыть сканер не удалось по неизвестным причинам</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Scanner settings</source>
        <translation>Настройки сканера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scanner did not accept these settings:
%1</source>
        <translation>Сканер не принял эти настройки:
%1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Settings are not available for this device</source>
        <translation>Настройки недоступны для этого устройства</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Add comment</source>
        <translation>Добавить комментарий</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add comment for scanner</source>
        <translation>Добавить комментарий к сканеру</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
</context>
<context>
    <name>ScannerSettingsDialog</name>
    <message>
        <location filename="../../scanning/ui/ScannerSettingsDialog.ui" line="+14"/>
        <source>Settings Scanner</source>
        <translation>Настройки сканера</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scan Mode</source>
        <translation>Режим сканирования</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Color mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scan resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scan sourse</source>
        <translation>Источник сканирования</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Advanced</source>
        <translation>Продвинутые настройки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Brightnes [-1000..1000]</source>
        <translation>Яркость [-1000..1000]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Contrast [-1000..1000]</source>
        <translation>Контрастность [-1000..1000]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top-Left x [0..215,90]</source>
        <translation>Верхний левый X [0..215,90]</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+29"/>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Top-Left y [0..296,926]</source>
        <translation>Верхний левый Y [0..296,926]</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Bottom-right x [0..215,90]</source>
        <translation>Нижний правый X [0..215,90]</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Bottom-right y [0..296,926]</source>
        <translation>Нижний правый Y [0..296,926]</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../scanning/ui/ScannerSettingsDialog.cpp" line="+53"/>
        <source>Flatbed</source>
        <translation>Планшетный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADF</source>
        <translation>АПД</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>black and white</source>
        <translation>Чёрно/белый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>color</source>
        <translation>Цветной</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>75 DPI</source>
        <translation>75 DPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100 DPI</source>
        <translation>100 DPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>150 DPI</source>
        <translation>150 DPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>200 DPI</source>
        <translation>200 DPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>300 DPI</source>
        <translation>300 DPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>600 DPI</source>
        <translation>600 DPI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1200 DPI</source>
        <translation>1200 DPI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../../recognition/ui/SettingsForm.ui" line="+14"/>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+30"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+87"/>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+202"/>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="-197"/>
        <location line="+267"/>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Language:</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Interval:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 days</source>
        <translation>3 дня</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next check:</source>
        <translation>Следующая проверка:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find:</source>
        <translation>Искать:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Stable release versions</source>
        <translation>&amp;Стабильные версии</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>All &amp;release versions</source>
        <translation>Все в&amp;ыпущенные версии</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>All release and test &amp;versions</source>
        <translation>Все выпущенные и &amp;тестовые версии</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check update</source>
        <translation>Проверять обновления</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Last versions:</source>
        <translation>Последние версии:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <source>https://vorlix.example.org</source>
        <translation>https://vorlix.example.org</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Support:</source>
        <translation>Поддержка:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Build index:</source>
        <translation>Номер сборки:</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>TranslateMenu</name>
    <message>
        <location filename="../../recognition/TranslateMenu.cpp" line="+8"/>
        <source>Additional languages</source>
        <translation>Дополнительные языки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constructed languages</source>
        <translation>Искусственные языки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Core languages</source>
        <translation>Основные языки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formal languages</source>
        <translation>Формальные языки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abkhaz</source>
        <translation>Абхазский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adyghe</source>
        <translation>Адыгейский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agul</source>
        <translation>Агульский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altaic</source>
        <translation>Алтайский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Awar</source>
        <translation>Аварский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aymara</source>
        <translation>Аймара</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azeri (Cyrillic)</source>
        <translation>Азербайджанский (Кириллица)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basque</source>
        <translation>Баскский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bemba</source>
        <translation>Бемба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blackfoot</source>
        <translation>Черноногий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breton</source>
        <translation>Бретонский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bugotu</source>
        <translation>Буготу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buryat</source>
        <translation>Бурятский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalan</source>
        <translation>Каталанский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chamorro</source>
        <translation>Чаморро</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chechen</source>
        <translation>Чеченский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChinesePRC</source>
        <translation>Китайский (КНР)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChineseTaiwan</source>
        <translation>Китайский (Тайвань)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chukcha</source>
        <translation>Чукотский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chuvash</source>
        <translation>Чувашский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corsican</source>
        <translation>Корсиканский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crimean Tatar</source>
        <translation>Крымскотатарский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CrimeanTatar</source>
        <translation>Крымскотатарский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crow</source>
        <translation>Кроу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dargwa</source>
        <translation>Даргинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dungan</source>
        <translation>Дунганский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DutchBelgian</source>
        <translation>Нидерландский (Бельгия)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EskimoCyrillic</source>
        <translation>Эскимосский (Кириллица)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EskimoLatin</source>
        <translation>Эскимосский (Латиница)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Even</source>
        <translation>Эвенский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Evenki</source>
        <translation>Эвенкийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faeroese</source>
        <translation>Фарерский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faroese</source>
        <translation>Фарерский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fijian</source>
        <translation>Фиджи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frisian</source>
        <translation>Фризский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friulian</source>
        <translation>Фриульский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scottish Gaelic</source>
        <translation>Шотландский гэльский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gagauz</source>
        <translation>Гагаузский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galician</source>
        <translation>Галисийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ganda</source>
        <translation>Ганда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German (Luxembourg)</source>
        <translation>Немецкий (Люксембург)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guarani</source>
        <translation>Гуарани</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hani</source>
        <translation>Хани</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hausa</source>
        <translation>Хауса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hawaiian</source>
        <translation>Гавайский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ingush</source>
        <translation>Ингушский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kabardian</source>
        <translation>Кабардинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kalmyk</source>
        <translation>Калмыцкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KarachayBalkar</source>
        <translation>Карачаево-балкарский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Karakalpak</source>
        <translation>Каракалпакский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kasub</source>
        <translation>Кашубский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kawa</source>
        <translation>Кава</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Khakas</source>
        <translation>Хакасский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Khanty</source>
        <translation>Хантыйский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kikuyu</source>
        <translation>Кикуйю</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kirgiz</source>
        <translation>Киргизский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kongo</source>
        <translation>Конго</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Koryak</source>
        <translation>Корякский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kpelle</source>
        <translation>Кпелле</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kumyk</source>
        <translation>Кумыкский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lak</source>
        <translation>Лакский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lappish</source>
        <translation>Cаамский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LatvianGothic</source>
        <translation>Латышский (готический шрифт)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lezgin</source>
        <translation>Лезгинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luba</source>
        <translation>Луба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macedonian</source>
        <translation>Македонский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malagasy</source>
        <translation>Малагасийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malay</source>
        <translation>Малайский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malay (Malaysian)</source>
        <translation>Малайский (Малайзия)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malinke</source>
        <translation>Малинке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maltese</source>
        <translation>Мальтийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mansi</source>
        <translation>Мансийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maori</source>
        <translation>Маори</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mari</source>
        <translation>Марийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maya</source>
        <translation>Майя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Miao</source>
        <translation>Мяо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minankabaw</source>
        <translation>Минангкабау</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mohawk</source>
        <translation>Мохок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mordvin</source>
        <translation>Мордовский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nahuatl</source>
        <translation>Науатль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nenets</source>
        <translation>Ненецкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nivkh</source>
        <translation>Нивхский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nogay</source>
        <translation>Ногайский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nyanja</source>
        <translation>Ньянджа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occitan</source>
        <translation>Окситанский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ojibway</source>
        <translation>Оджибве</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OldSlavonic</source>
        <translation>Церковнославянский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ossetian</source>
        <translation>Осетинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ossetic</source>
        <translation>Осетинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Papiamento</source>
        <translation>Папьяменто</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PidginEnglish</source>
        <translation>Пиджин-инглиш</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Provencal</source>
        <translation>Провансальский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quechua</source>
        <translation>Кечуа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quechua (Bolivia)</source>
        <translation>Кечуа (Боливия)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RhaetoRomanic</source>
        <translation>Ретороманский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romanian (Moldavia)</source>
        <translation>Румынский (Молдавия)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romany</source>
        <translation>Цыганский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rundi</source>
        <translation>Рунди</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sami</source>
        <translation>Саамский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samoan</source>
        <translation>Самоанский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selkup</source>
        <translation>Селькупский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian (Cyrillic)</source>
        <translation>Сербский (Кириллица)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shona</source>
        <translation>Шона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sioux</source>
        <translation>Сиу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorbian</source>
        <translation>Лужицкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sotho</source>
        <translation>Сото</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunda</source>
        <translation>Сунданский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swahili</source>
        <translation>Суахили</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swazi</source>
        <translation>Свази</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabassaran</source>
        <translation>Табасаранский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tagalog</source>
        <translation>Тагальский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tahitian</source>
        <translation>Таитянский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tajik</source>
        <translation>Таджикский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tatar</source>
        <translation>Татарский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tinpo</source>
        <translation>Тинпо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tok Pisin</source>
        <translation>Ток-писин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tongan</source>
        <translation>Тонганский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tswana</source>
        <translation>Тсвана</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tun</source>
        <translation>Тун</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkmen (Latin)</source>
        <translation>Туркменский (Латиница)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuvin</source>
        <translation>Тувинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Udmurt</source>
        <translation>Удмуртский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uighur (Cyrillic)</source>
        <translation>Уйгурский (Кириллица)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uighur (Latin)</source>
        <translation>Уйгурский (Латиница)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visayan</source>
        <translation>Висайский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welsh</source>
        <translation>Валлийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wolof</source>
        <translation>Волоф</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xhosa</source>
        <translation>Коса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yakut</source>
        <translation>Якутский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapotec</source>
        <translation>Сапотекский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zulu</source>
        <translation>Зулу</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Esperanto</source>
        <translation>Эсперанто</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ido</source>
        <translation>Идо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interlingua</source>
        <translation>Интерлингва</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occidental</source>
        <translation>Окциденталь</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Albanian</source>
        <translation>Албанский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic (Saudi Arabia)</source>
        <translation>Арабский (Саудовская Аравия)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armenian</source>
        <translation>Армянский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ArmenianEastern</source>
        <translation>Армянский (восточный)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ArmenianGrabar</source>
        <translation>Армянский (грабар)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ArmenianWestern</source>
        <translation>Армянский (западный)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azeri (Latin)</source>
        <translation>Азербайджанский (Латиница)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bashkir</source>
        <translation>Башкирский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belarusian</source>
        <translation>Белорусский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burmese</source>
        <translation>Бирманский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Simplified</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Traditional</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farsi</source>
        <translation>Фарси</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Georgian</source>
        <translation>Грузинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GermanNewSpelling</source>
        <translation>Немецкий (новая орфография)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irish</source>
        <translation>Ирландский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JapaneseModern</source>
        <translation>Японский (современный)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kazakh</source>
        <translation>Казахский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean (Hangul)</source>
        <translation>Корейский (хангыль)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kurdish</source>
        <translation>Курдский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latin</source>
        <translation>Латинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latvian</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mongol</source>
        <translation>Монгольский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian (Bokmal)</source>
        <translation>Норвежский (Букмол)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian (Nynorsk)</source>
        <translation>Норвежский (Нюнорск)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OldEnglish</source>
        <translation>Староанглийский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OldFrench</source>
        <translation>Старофранцузский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OldGerman</source>
        <translation>Старонемецкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OldItalian</source>
        <translation>Староитальянский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OldSpanish</source>
        <translation>Староиспанский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazilian)</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RussianOldSpelling</source>
        <translation>Старославянский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RussianWithAccent</source>
        <translation>Русский (с акцентом)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian (Latin)</source>
        <translation>Сербский (Латиница)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somali</source>
        <translation>Сомали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkmen (Cyrillic)</source>
        <translation>Туркменский (Кириллица)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uzbek (Cyrillic)</source>
        <translation>Узбекский (Кириллица)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uzbek (Latin)</source>
        <translation>Узбекский (Латиница)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yiddish</source>
        <translation>Идиш</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Basic</source>
        <translation>Бейсик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C/C++</source>
        <translation>C/C++</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMC7</source>
        <translation>CMC-7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple chemical formulas</source>
        <translation>Простые химические формулы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COBOL</source>
        <translation>Кобол</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E13B</source>
        <translation>E-13B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English phonetic transcriptions</source>
        <translation>Английская фонетическая транскрипция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fortran</source>
        <translation>Фортран</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple math formulas</source>
        <translation>Простые математические формулы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OcrA</source>
        <translation>OCR-A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OcrB</source>
        <translation>OCR-B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pascal</source>
        <translation>Паскаль</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arabic Amount</source>
        <translation>Arabic Amount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic Date</source>
        <translation>Arabic Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bangla</source>
        <translation>Bangla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Address</source>
        <translation>Bulgarian Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Address City</source>
        <translation>Bulgarian Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Address Country</source>
        <translation>Bulgarian Address Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Address PhoneNumber</source>
        <translation>Bulgarian Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Address PhonePrefixes</source>
        <translation>Bulgarian Address PhonePrefixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Address Region</source>
        <translation>Bulgarian Address Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Address ZipCode</source>
        <translation>Bulgarian Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Currency ByDigits</source>
        <translation>Bulgarian Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Currency ByWords</source>
        <translation>Bulgarian Currency ByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Currency Names</source>
        <translation>Bulgarian Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian DateTime MonthByWords</source>
        <translation>Bulgarian DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian HumanProperName</source>
        <translation>Bulgarian HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian HumanProperName Initial</source>
        <translation>Bulgarian HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian HumanProperName Name</source>
        <translation>Bulgarian HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian HumanProperName Surname</source>
        <translation>Bulgarian HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Number</source>
        <translation>Bulgarian Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian Number ByWords</source>
        <translation>Bulgarian Number ByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Address</source>
        <translation>Croatian Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Address City</source>
        <translation>Croatian Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Address Country</source>
        <translation>Croatian Address Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Address PhoneNumber</source>
        <translation>Croatian Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Address PhonePrefixes</source>
        <translation>Croatian Address PhonePrefixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Address Region</source>
        <translation>Croatian Address Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Address Street</source>
        <translation>Croatian Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Address ZipCode</source>
        <translation>Croatian Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Currency ByDigits</source>
        <translation>Croatian Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Currency Names</source>
        <translation>Croatian Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian DateTime MonthByWords</source>
        <translation>Croatian DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian HumanProperName</source>
        <translation>Croatian HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian HumanProperName Initial</source>
        <translation>Croatian HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian HumanProperName Name</source>
        <translation>Croatian HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian HumanProperName Surname</source>
        <translation>Croatian HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian Number ByWords</source>
        <translation>Croatian Number ByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Address</source>
        <translation>Czech Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Address City</source>
        <translation>Czech Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Address CityDistricts</source>
        <translation>Czech Address CityDistricts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Address PhoneNumber</source>
        <translation>Czech Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Address PhonePrefixes</source>
        <translation>Czech Address PhonePrefixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Address Street</source>
        <translation>Czech Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Address ZipCode</source>
        <translation>Czech Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Currency ByDigits</source>
        <translation>Czech Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech Currency Names</source>
        <translation>Czech Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech DateTime MonthByWords</source>
        <translation>Czech DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech DateTime WeekDayByWords</source>
        <translation>Czech DateTime WeekDayByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech HumanProperName</source>
        <translation>Czech HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech HumanProperName Initial</source>
        <translation>Czech HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech HumanProperName Name</source>
        <translation>Czech HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech HumanProperName Surname</source>
        <translation>Czech HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Address</source>
        <translation>English Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Address Abbreviation</source>
        <translation>English Address Abbreviation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Address CityOfWorld</source>
        <translation>English Address CityOfWorld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Address Country</source>
        <translation>English Address Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Address PhoneNumber</source>
        <translation>English Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Address PhonePrefixes</source>
        <translation>English Address PhonePrefixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Address ZipCode</source>
        <translation>English Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Canada Address ZipCode</source>
        <translation>English Canada Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English DateTime MonthByWords</source>
        <translation>English DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English HumanProperName</source>
        <translation>English HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English HumanProperName Initial</source>
        <translation>English HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English HumanProperName Name</source>
        <translation>English HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English HumanProperName Surname</source>
        <translation>English HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Number</source>
        <translation>English Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Number ByWords</source>
        <translation>English Number ByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English UK Address City</source>
        <translation>English UK Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English UK Address Region</source>
        <translation>English UK Address Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English UK Address Zipcode</source>
        <translation>English UK Address Zipcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English UK Currency ByDigits</source>
        <translation>English UK Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English UK Currency Names</source>
        <translation>English UK Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Address</source>
        <translation>English US Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Address City</source>
        <translation>English US Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Address PhoneNumber</source>
        <translation>English US Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Address State</source>
        <translation>English US Address State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Address Street</source>
        <translation>English US Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Address ZipCode</source>
        <translation>English US Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Currency Abbreviation</source>
        <translation>English US Currency Abbreviation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Currency ByDigits</source>
        <translation>English US Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US Currency ByWords</source>
        <translation>English US Currency ByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US WellKnownCode EIN</source>
        <translation>English US WellKnownCode EIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English US WellKnownCode SSN</source>
        <translation>English US WellKnownCode SSN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Address</source>
        <translation>French Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Address City</source>
        <translation>French Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Address PhoneNumber</source>
        <translation>French Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Address PhonePrefixes</source>
        <translation>French Address PhonePrefixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Address ZipCode</source>
        <translation>French Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Currency ByDigits</source>
        <translation>French Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Currency Names</source>
        <translation>French Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French DateTime MonthByWords</source>
        <translation>French DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French HumanProperName</source>
        <translation>French HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French HumanProperName Initial</source>
        <translation>French HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French HumanProperName Name</source>
        <translation>French HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French HumanProperName Surname</source>
        <translation>French HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Abbreviation</source>
        <translation>German Abbreviation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Address</source>
        <translation>German Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Address City</source>
        <translation>German Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Address PhoneNumber</source>
        <translation>German Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Address PhonePrefixes</source>
        <translation>German Address PhonePrefixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Address Region</source>
        <translation>German Address Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Address Street</source>
        <translation>German Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Address ZipCode</source>
        <translation>German Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Currency ByDigits</source>
        <translation>German Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Currency Names</source>
        <translation>German Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German DateTime MonthByWords</source>
        <translation>German DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German Firms</source>
        <translation>German Firms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German HumanProperName</source>
        <translation>German HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German HumanProperName Initial</source>
        <translation>German HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German HumanProperName Name</source>
        <translation>German HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German HumanProperName Surname</source>
        <translation>German HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Address</source>
        <translation>Greek Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Address City</source>
        <translation>Greek Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Address PhoneNumber</source>
        <translation>Greek Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Address PhonePrefixes</source>
        <translation>Greek Address PhonePrefixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Address Region</source>
        <translation>Greek Address Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Address Street</source>
        <translation>Greek Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Address ZipCode</source>
        <translation>Greek Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Currency ByDigits</source>
        <translation>Greek Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek Currency Names</source>
        <translation>Greek Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek DateTime MonthByWords</source>
        <translation>Greek DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek HumanProperName</source>
        <translation>Greek HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek HumanProperName Name</source>
        <translation>Greek HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek HumanProperName Surname</source>
        <translation>Greek HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Address</source>
        <translation>Hungarian Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Address City</source>
        <translation>Hungarian Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Address Country</source>
        <translation>Hungarian Address Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Address PhoneNumber</source>
        <translation>Hungarian Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Address PhonePrefix</source>
        <translation>Hungarian Address PhonePrefix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Address Street</source>
        <translation>Hungarian Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Address ZipCode</source>
        <translation>Hungarian Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Currency ByDigits</source>
        <translation>Hungarian Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Currency Names</source>
        <translation>Hungarian Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian DateTime MonthByWords</source>
        <translation>Hungarian DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian HumanProperName</source>
        <translation>Hungarian HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian HumanProperName Initial</source>
        <translation>Hungarian HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian HumanProperName Name</source>
        <translation>Hungarian HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian HumanProperName Surname</source>
        <translation>Hungarian HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian Number ByWords</source>
        <translation>Hungarian Number ByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian Address</source>
        <translation>Italian Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian Address City</source>
        <translation>Italian Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian Address PhoneNumber</source>
        <translation>Italian Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian Address PhonePrefix</source>
        <translation>Italian Address PhonePrefix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian Address Street</source>
        <translation>Italian Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian Address ZipCode</source>
        <translation>Italian Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian Currency ByDigits</source>
        <translation>Italian Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian Currency Names</source>
        <translation>Italian Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian DateTime MonthByWords</source>
        <translation>Italian DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian HumanProperName</source>
        <translation>Italian HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian HumanProperName Initial</source>
        <translation>Italian HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian HumanProperName Name</source>
        <translation>Italian HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian HumanProperName Surname</source>
        <translation>Italian HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese Date</source>
        <translation>Japanese Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Address Email</source>
        <translation>Neutral Address Email</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Address TopLevelDomain</source>
        <translation>Neutral Address TopLevelDomain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral ArabicIndianDigits</source>
        <translation>Neutral ArabicIndianDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Currency Abbreviation</source>
        <translation>Neutral Currency Abbreviation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Currency International</source>
        <translation>Neutral Currency International</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Currency Prefixes</source>
        <translation>Neutral Currency Prefixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Currency Suffixes</source>
        <translation>Neutral Currency Suffixes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral DateTime</source>
        <translation>Neutral DateTime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral DateTime DD MM YY</source>
        <translation>Neutral DateTime DD MM YY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral DateTime DD MM YYYY</source>
        <translation>Neutral DateTime DD MM YYYY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral DateTime DayByDigits</source>
        <translation>Neutral DateTime DayByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral DateTime MM DD YY</source>
        <translation>Neutral DateTime MM DD YY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral DateTime MM DD YYYY</source>
        <translation>Neutral DateTime MM DD YYYY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral DateTime MonthByDigits</source>
        <translation>Neutral DateTime MonthByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral DateTime YearByDigits</source>
        <translation>Neutral DateTime YearByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Number Integer</source>
        <translation>Neutral Number Integer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Number Real</source>
        <translation>Neutral Number Real</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Number Roman</source>
        <translation>Neutral Number Roman</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Number TwoDigits</source>
        <translation>Neutral Number TwoDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Number UnsignedInteger</source>
        <translation>Neutral Number UnsignedInteger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Time 12 24hours</source>
        <translation>Neutral Time 12 24hours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Time 12hours</source>
        <translation>Neutral Time 12hours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral Time 24hours</source>
        <translation>Neutral Time 24hours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neutral WellKnownCode ISBN</source>
        <translation>Neutral WellKnownCode ISBN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Abbreviation</source>
        <translation>Polish Abbreviation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Address</source>
        <translation>Polish Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Address City</source>
        <translation>Polish Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Address PhoneNumber</source>
        <translation>Polish Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Address PhonePrefix</source>
        <translation>Polish Address PhonePrefix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Address Streets</source>
        <translation>Polish Address Streets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Address ZipCode</source>
        <translation>Polish Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Currency</source>
        <translation>Polish Currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Currency Local</source>
        <translation>Polish Currency Local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish DateTime MonthByWords</source>
        <translation>Polish DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish Firm</source>
        <translation>Polish Firm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish HumanProperName</source>
        <translation>Polish HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish HumanProperName Initial</source>
        <translation>Polish HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish HumanProperName Name</source>
        <translation>Polish HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish HumanProperName Surname</source>
        <translation>Polish HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Address</source>
        <translation>Russian Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Address City</source>
        <translation>Russian Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Address Country</source>
        <translation>Russian Address Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Address PhoneNumber</source>
        <translation>Russian Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Address Region</source>
        <translation>Russian Address Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Address Street</source>
        <translation>Russian Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Address ZipCode</source>
        <translation>Russian Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Currency ByDigits</source>
        <translation>Russian Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Currency Names</source>
        <translation>Russian Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian DateTime Month</source>
        <translation>Russian DateTime Month</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian DateTime MonthByRomanDigits</source>
        <translation>Russian DateTime MonthByRomanDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian DateTime MonthByWords</source>
        <translation>Russian DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian DateTime YearByWords</source>
        <translation>Russian DateTime YearByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian HumanProperName</source>
        <translation>Russian HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian HumanProperName Name</source>
        <translation>Russian HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian HumanProperName Patronymic</source>
        <translation>Russian HumanProperName Patronymic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian HumanProperName Surname</source>
        <translation>Russian HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian Number</source>
        <translation>Russian Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian WellKnownCode BIC</source>
        <translation>Russian WellKnownCode BIC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian WellKnownCode INN</source>
        <translation>Russian WellKnownCode INN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian WellKnownCode Passport</source>
        <translation>Russian WellKnownCode Passport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Cyrillic Address District</source>
        <translation>Serbian Cyrillic Address District</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Cyrillic Address Municipalities</source>
        <translation>Serbian Cyrillic Address Municipalities</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Cyrillic Address Streets</source>
        <translation>Serbian Cyrillic Address Streets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Cyrillic Address Towns</source>
        <translation>Serbian Cyrillic Address Towns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Cyrillic HumanProperName Name</source>
        <translation>Serbian Cyrillic HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Cyrillic HumanProperName Surname</source>
        <translation>Serbian Cyrillic HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Cyrillic Industry</source>
        <translation>Serbian Cyrillic Industry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Latin Address District</source>
        <translation>Serbian Latin Address District</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Latin Address Municipalities</source>
        <translation>Serbian Latin Address Municipalities</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Latin Address Streets</source>
        <translation>Serbian Latin Address Streets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Latin Address Towns</source>
        <translation>Serbian Latin Address Towns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Latin HumanProperName Name</source>
        <translation>Serbian Latin HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Latin HumanProperName Surname</source>
        <translation>Serbian Latin HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian Latin Industry</source>
        <translation>Serbian Latin Industry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak AcademicDegree</source>
        <translation>Slovak AcademicDegree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Activity</source>
        <translation>Slovak Activity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Address</source>
        <translation>Slovak Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Address City</source>
        <translation>Slovak Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Address Country</source>
        <translation>Slovak Address Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Address PhoneNumber</source>
        <translation>Slovak Address PhoneNumber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Address PhonePrefix</source>
        <translation>Slovak Address PhonePrefix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Address Region</source>
        <translation>Slovak Address Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Address Street</source>
        <translation>Slovak Address Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Address ZipCode</source>
        <translation>Slovak Address ZipCode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Currency ByDigits</source>
        <translation>Slovak Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Currency Names</source>
        <translation>Slovak Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak DateTime MonthByWords</source>
        <translation>Slovak DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak DateTime WeekDay</source>
        <translation>Slovak DateTime WeekDay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak Firm</source>
        <translation>Slovak Firm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak HumanProperName</source>
        <translation>Slovak HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak HumanProperName Initial</source>
        <translation>Slovak HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak HumanProperName Name</source>
        <translation>Slovak HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak HumanProperName Surname</source>
        <translation>Slovak HumanProperName Surname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak TaxOffice</source>
        <translation>Slovak TaxOffice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish HumanProperName Name</source>
        <translation>Spanish HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Address</source>
        <translation>Ukrainian Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Address Abbreviation</source>
        <translation>Ukrainian Address Abbreviation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Address City</source>
        <translation>Ukrainian Address City</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Address District</source>
        <translation>Ukrainian Address District</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Address KievStreet</source>
        <translation>Ukrainian Address KievStreet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Address Region</source>
        <translation>Ukrainian Address Region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Address ZIPcode</source>
        <translation>Ukrainian Address ZIPcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Currency ByDigits</source>
        <translation>Ukrainian Currency ByDigits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian Currency Names</source>
        <translation>Ukrainian Currency Names</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian DateTime</source>
        <translation>Ukrainian DateTime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian DateTime MonthByWords</source>
        <translation>Ukrainian DateTime MonthByWords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian HumanProperName</source>
        <translation>Ukrainian HumanProperName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian HumanProperName Initial</source>
        <translation>Ukrainian HumanProperName Initial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian HumanProperName Name</source>
        <translation>Ukrainian HumanProperName Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian HumanProperName Surname</source>
        <translation>Ukrainian HumanProperName Surname</translation>
    </message>
</context>
<context>
    <name>VorlixOCRAboutDialog</name>
    <message>
        <location filename="../../ui/VorlixOCRAboutDialog.cpp" line="+28"/>
        <source> для </source>
        <translation> для </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>RED OS</source>
        <translation>РЕД ОС</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Astra Linux</source>
        <translation>Astra Linux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ALT Workstation</source>
        <translation>ALT Workstation</translation>
    </message>
</context>
<context>
    <name>VorlixOCRMainWindow</name>
    <message>
        <location filename="../../ui/VorlixOCRMainWindow.ui" line="+14"/>
        <source>Vorlix OCR</source>
        <translation>VORLIX OCR</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Keep text and background colors</source>
        <translation>Сохранить цвета текста и фона</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Keep running titles</source>
        <translation>Сохранить заголовки</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Keep original lines in recognized text</source>
        <translation>Сохранить оригинальное разбиение на строки</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Write URLs</source>
        <translation>Записать URLs</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Highlight recognition errors or replace with image</source>
        <translation>Подсветить ошибки распознавания или заменять их изображениями</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Passwords and permissions</source>
        <translation>Пароли и права доступа</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Keep pictures</source>
        <translation>Сохранить картинки</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Exact copy</source>
        <translation>Точная копия</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export project as</source>
        <translation>Сохранить документ как</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>toolBar</source>
        <translation>Тулбар</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Add files</source>
        <translation>Вставить файл(ы)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export recognized</source>
        <translation>Сохранение распознанного</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export recognized document</source>
        <translation>Сохранить распознанный документ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OCR</source>
        <translation>Распознать (OCR)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add from scanner</source>
        <translation>Отсканировать и вставить</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move page up</source>
        <translation>Переместить страницу вверх</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move page down</source>
        <translation>Переместить страницу вниз</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear document</source>
        <translation>Новый документ</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Rotate page 90° CW</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Rotate page 90° CCW</source>
        <translation>Повернуть на -90°</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Rotate page 180°</source>
        <translation>Повернуть на 180°</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Fit to screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Save project as PDF</source>
        <translation>Сохранить проект в PDF</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hot keys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tips</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <location filename="../../ui/VorlixOCRMainWindow.cpp" line="+448"/>
        <source>Add Files</source>
        <translation>Добавить файл(ы)</translation>
    </message>
    <message>
        <location line="-230"/>
        <source>Cannot load selected files!</source>
        <translation>Невозможно загрузить выбранный файл!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+63"/>
        <source>Предупреждение.</source>
        <translation>Предупреждение.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Приложение VORLIX-OCR уже запущено.
Разрешено запускать только один экземпляр приложения.</source>
        <translation>Приложение VORLIX-OCR уже запущено.
Разрешено запускать только один экземпляр приложения.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Важно</source>
        <translation>Важно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Не найден OCR Engine. 
Установите пакет vorlixengine.</source>
        <translation>Не найден OCR Engine. 
Установите пакет vorlixengine.</translation>
    </message>
</context>
</TS>
