<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FRExportSettings</name>
    <message>
        <source>Unknown FileExportFormat: %1</source>
        <translation>Неизвестный FileExportFormat: %1</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Параграфы</translation>
    </message>
    <message>
        <source>Paragraphs and fonts</source>
        <translation>Параграфы и шрифты</translation>
    </message>
    <message>
        <source>Full flexible</source>
        <translation>Редактируемая копия</translation>
    </message>
    <message>
        <source>Exact copy</source>
        <translation>Точная копия</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Только текст</translation>
    </message>
    <message>
        <source>Text with pictures</source>
        <translation>Текст с изображениями</translation>
    </message>
    <message>
        <source>Image on text</source>
        <translation>Изображение в тексте</translation>
    </message>
    <message>
        <source>Text on image</source>
        <translation>Текст в изображение</translation>
    </message>
    <message>
        <source>Image only</source>
        <translation>Только изображения</translation>
    </message>
</context>
<context>
    <name>FRService</name>
    <message>
        <source>Content Engine Error</source>
        <translation>Ошибка Content Engine</translation>
    </message>
    <message>
        <source>Core languages</source>
        <translation>Основные языки</translation>
    </message>
    <message>
        <source>Additional languages</source>
        <translation>Дополнительные языки</translation>
    </message>
    <message>
        <source>Constructed languages</source>
        <translation>Искуственные языки</translation>
    </message>
    <message>
        <source>Formal languages</source>
        <translation>Формальные языки</translation>
    </message>
    <message>
        <source>Data types</source>
        <translation>Типы данных</translation>
    </message>
    <message>
        <source>Cannot export to file %1 with MIME type %2</source>
        <translation>Невозможно экспортировать в файл %1 с типом MIME %2</translation>
    </message>
    <message>
        <source>There is no recognised document to export.</source>
        <translation>Нет распознанного документа для экспорта.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Content Engine Error</source>
        <translation>Ошибка Content Engine</translation>
    </message>
    <message>
        <source>Content Engine Export Settings Error</source>
        <translation>Ошибка настроек экспортов Content Engine</translation>
    </message>
</context>
<context>
    <name>TranslateMenu</name>
    <message>
        <source>Additional languages</source>
        <translation>Дополнительные языки</translation>
    </message>
    <message>
        <source>Constructed languages</source>
        <translation>Искусственные языки</translation>
    </message>
    <message>
        <source>Core languages</source>
        <translation>Основные языки</translation>
    </message>
    <message>
        <source>Formal languages</source>
        <translation>Формальные языки</translation>
    </message>
    <message>
        <source>Abkhaz</source>
        <translation>Абхазский</translation>
    </message>
    <message>
        <source>Adyghe</source>
        <translation>Адыгейский</translation>
    </message>
    <message>
        <source>Agul</source>
        <translation>Агульский</translation>
    </message>
    <message>
        <source>Altaic</source>
        <translation>Алтайский</translation>
    </message>
    <message>
        <source>Awar</source>
        <translation>Аварский</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Аймара</translation>
    </message>
    <message>
        <source>Azeri (Cyrillic)</source>
        <translation>Азербайджанский (Кириллица)</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Баскский</translation>
    </message>
    <message>
        <source>Bemba</source>
        <translation>Бемба</translation>
    </message>
    <message>
        <source>Blackfoot</source>
        <translation>Черноногий</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Бретонский</translation>
    </message>
    <message>
        <source>Bugotu</source>
        <translation>Буготу</translation>
    </message>
    <message>
        <source>Buryat</source>
        <translation>Бурятский</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Каталанский</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Чаморро</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Чеченский</translation>
    </message>
    <message>
        <source>ChinesePRC</source>
        <translation>Китайский (КНР)</translation>
    </message>
    <message>
        <source>ChineseTaiwan</source>
        <translation>Китайский (Тайвань)</translation>
    </message>
    <message>
        <source>Chukcha</source>
        <translation>Чукотский</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Чувашский</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Корсиканский</translation>
    </message>
    <message>
        <source>Crimean Tatar</source>
        <translation>Крымскотатарский</translation>
    </message>
    <message>
        <source>CrimeanTatar</source>
        <translation>Крымскотатарский</translation>
    </message>
    <message>
        <source>Crow</source>
        <translation>Кроу</translation>
    </message>
    <message>
        <source>Dargwa</source>
        <translation>Даргинский</translation>
    </message>
    <message>
        <source>Dungan</source>
        <translation>Дунганский</translation>
    </message>
    <message>
        <source>DutchBelgian</source>
        <translation>Нидерландский (Бельгия)</translation>
    </message>
    <message>
        <source>EskimoCyrillic</source>
        <translation>Эскимосский (Кириллица)</translation>
    </message>
    <message>
        <source>EskimoLatin</source>
        <translation>Эскимосский (Латиница)</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Эвенский</translation>
    </message>
    <message>
        <source>Evenki</source>
        <translation>Эвенкийский</translation>
    </message>
    <message>
        <source>Faeroese</source>
        <translation>Фарерский</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Фарерский</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Фиджи</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Фризский</translation>
    </message>
    <message>
        <source>Friulian</source>
        <translation>Фриульский</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Шотландский гэльский</translation>
    </message>
    <message>
        <source>Gagauz</source>
        <translation>Гагаузский</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Галисийский</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Ганда</translation>
    </message>
    <message>
        <source>German (Luxembourg)</source>
        <translation>Немецкий (Люксембург)</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Гуарани</translation>
    </message>
    <message>
        <source>Hani</source>
        <translation>Хани</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Хауса</translation>
    </message>
    <message>
        <source>Hawaiian</source>
        <translation>Гавайский</translation>
    </message>
    <message>
        <source>Ingush</source>
        <translation>Ингушский</translation>
    </message>
    <message>
        <source>Kabardian</source>
        <translation>Кабардинский</translation>
    </message>
    <message>
        <source>Kalmyk</source>
        <translation>Калмыцкий</translation>
    </message>
    <message>
        <source>KarachayBalkar</source>
        <translation>Карачаево-балкарский</translation>
    </message>
    <message>
        <source>Karakalpak</source>
        <translation>Каракалпакский</translation>
    </message>
    <message>
        <source>Kasub</source>
        <translation>Кашубский</translation>
    </message>
    <message>
        <source>Kawa</source>
        <translation>Кава</translation>
    </message>
    <message>
        <source>Khakas</source>
        <translation>Хакасский</translation>
    </message>
    <message>
        <source>Khanty</source>
        <translation>Хантыйский</translation>
    </message>
    <message>
        <source>Kikuyu</source>
        <translation>Кикуйю</translation>
    </message>
    <message>
        <source>Kirgiz</source>
        <translation>Киргизский</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Конго</translation>
    </message>
    <message>
        <source>Koryak</source>
        <translation>Корякский</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Кпелле</translation>
    </message>
    <message>
        <source>Kumyk</source>
        <translation>Кумыкский</translation>
    </message>
    <message>
        <source>Lak</source>
        <translation>Лакский</translation>
    </message>
    <message>
        <source>Lappish</source>
        <translation>Cаамский</translation>
    </message>
    <message>
        <source>LatvianGothic</source>
        <translation>Латышский (готический шрифт)</translation>
    </message>
    <message>
        <source>Lezgin</source>
        <translation>Лезгинский</translation>
    </message>
    <message>
        <source>Luba</source>
        <translation>Луба</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонский</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Малагасийский</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Малайский</translation>
    </message>
    <message>
        <source>Malay (Malaysian)</source>
        <translation>Малайский (Малайзия)</translation>
    </message>
    <message>
        <source>Malinke</source>
        <translation>Малинке</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Мальтийский</translation>
    </message>
    <message>
        <source>Mansi</source>
        <translation>Мансийский</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Маори</translation>
    </message>
    <message>
        <source>Mari</source>
        <translation>Марийский</translation>
    </message>
    <message>
        <source>Maya</source>
        <translation>Майя</translation>
    </message>
    <message>
        <source>Miao</source>
        <translation>Мяо</translation>
    </message>
    <message>
        <source>Minankabaw</source>
        <translation>Минангкабау</translation>
    </message>
    <message>
        <source>Mohawk</source>
        <translation>Мохок</translation>
    </message>
    <message>
        <source>Mordvin</source>
        <translation>Мордовский</translation>
    </message>
    <message>
        <source>Nahuatl</source>
        <translation>Науатль</translation>
    </message>
    <message>
        <source>Nenets</source>
        <translation>Ненецкий</translation>
    </message>
    <message>
        <source>Nivkh</source>
        <translation>Нивхский</translation>
    </message>
    <message>
        <source>Nogay</source>
        <translation>Ногайский</translation>
    </message>
    <message>
        <source>Nyanja</source>
        <translation>Ньянджа</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Окситанский</translation>
    </message>
    <message>
        <source>Ojibway</source>
        <translation>Оджибве</translation>
    </message>
    <message>
        <source>OldSlavonic</source>
        <translation>Церковнославянский</translation>
    </message>
    <message>
        <source>Ossetian</source>
        <translation>Осетинский</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Осетинский</translation>
    </message>
    <message>
        <source>Papiamento</source>
        <translation>Папьяменто</translation>
    </message>
    <message>
        <source>PidginEnglish</source>
        <translation>Пиджин-инглиш</translation>
    </message>
    <message>
        <source>Provencal</source>
        <translation>Провансальский</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Кечуа</translation>
    </message>
    <message>
        <source>Quechua (Bolivia)</source>
        <translation>Кечуа (Боливия)</translation>
    </message>
    <message>
        <source>RhaetoRomanic</source>
        <translation>Ретороманский</translation>
    </message>
    <message>
        <source>Romanian (Moldavia)</source>
        <translation>Румынский (Молдавия)</translation>
    </message>
    <message>
        <source>Romany</source>
        <translation>Цыганский</translation>
    </message>
    <message>
        <source>Ruanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Рунди</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Sami</source>
        <translation>Саамский</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Самоанский</translation>
    </message>
    <message>
        <source>Selkup</source>
        <translation>Селькупский</translation>
    </message>
    <message>
        <source>Serbian (Cyrillic)</source>
        <translation>Сербский (Кириллица)</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Шона</translation>
    </message>
    <message>
        <source>Sioux</source>
        <translation>Сиу</translation>
    </message>
    <message>
        <source>Sorbian</source>
        <translation>Лужицкий</translation>
    </message>
    <message>
        <source>Sotho</source>
        <translation>Сото</translation>
    </message>
    <message>
        <source>Sunda</source>
        <translation>Сунданский</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Суахили</translation>
    </message>
    <message>
        <source>Swazi</source>
        <translation>Свази</translation>
    </message>
    <message>
        <source>Tabassaran</source>
        <translation>Табасаранский</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Тагальский</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Таитянский</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Таджикский</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Татарский</translation>
    </message>
    <message>
        <source>Tinpo</source>
        <translation>Тинпо</translation>
    </message>
    <message>
        <source>Tok Pisin</source>
        <translation>Ток-писин</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Тонганский</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Тсвана</translation>
    </message>
    <message>
        <source>Tun</source>
        <translation>Тун</translation>
    </message>
    <message>
        <source>Turkmen (Latin)</source>
        <translation>Туркменский (Латиница)</translation>
    </message>
    <message>
        <source>Tuvin</source>
        <translation>Тувинский</translation>
    </message>
    <message>
        <source>Udmurt</source>
        <translation>Удмуртский</translation>
    </message>
    <message>
        <source>Uighur (Cyrillic)</source>
        <translation>Уйгурский (Кириллица)</translation>
    </message>
    <message>
        <source>Uighur (Latin)</source>
        <translation>Уйгурский (Латиница)</translation>
    </message>
    <message>
        <source>Visayan</source>
        <translation>Висайский</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Валлийский</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Волоф</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Коса</translation>
    </message>
    <message>
        <source>Yakut</source>
        <translation>Якутский</translation>
    </message>
    <message>
        <source>Zapotec</source>
        <translation>Сапотекский</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Зулу</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Эсперанто</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>Идо</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>Интерлингва</translation>
    </message>
    <message>
        <source>Occidental</source>
        <translation>Окциденталь</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албанский</translation>
    </message>
    <message>
        <source>Arabic (Saudi Arabia)</source>
        <translation>Арабский (Саудовская Аравия)</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Армянский</translation>
    </message>
    <message>
        <source>ArmenianEastern</source>
        <translation>Армянский (восточный)</translation>
    </message>
    <message>
        <source>ArmenianGrabar</source>
        <translation>Армянский (грабар)</translation>
    </message>
    <message>
        <source>ArmenianWestern</source>
        <translation>Армянский (западный)</translation>
    </message>
    <message>
        <source>Azeri (Latin)</source>
        <translation>Азербайджанский (Латиница)</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Башкирский</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Белорусский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Бирманский</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Фарси</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузинский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>GermanNewSpelling</source>
        <translation>Немецкий (новая орфография)</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ирландский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>JapaneseModern</source>
        <translation>Японский (современный)</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Казахский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Korean (Hangul)</source>
        <translation>Корейский (хангыль)</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Курдский</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Латинский</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <source>Mongol</source>
        <translation>Монгольский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Norwegian (Bokmal)</source>
        <translation>Норвежский (Букмол)</translation>
    </message>
    <message>
        <source>Norwegian (Nynorsk)</source>
        <translation>Норвежский (Нюнорск)</translation>
    </message>
    <message>
        <source>OldEnglish</source>
        <translation>Староанглийский</translation>
    </message>
    <message>
        <source>OldFrench</source>
        <translation>Старофранцузский</translation>
    </message>
    <message>
        <source>OldGerman</source>
        <translation>Старонемецкий</translation>
    </message>
    <message>
        <source>OldItalian</source>
        <translation>Староитальянский</translation>
    </message>
    <message>
        <source>OldSpanish</source>
        <translation>Староиспанский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Portuguese (Brazilian)</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>RussianOldSpelling</source>
        <translation>Старославянский</translation>
    </message>
    <message>
        <source>RussianWithAccent</source>
        <translation>Русский (с акцентом)</translation>
    </message>
    <message>
        <source>Serbian (Latin)</source>
        <translation>Сербский (Латиница)</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Сомали</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Turkmen (Cyrillic)</source>
        <translation>Туркменский (Кириллица)</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Uzbek (Cyrillic)</source>
        <translation>Узбекский (Кириллица)</translation>
    </message>
    <message>
        <source>Uzbek (Latin)</source>
        <translation>Узбекский (Латиница)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Идиш</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Бейсик</translation>
    </message>
    <message>
        <source>C/C++</source>
        <translation>C/C++</translation>
    </message>
    <message>
        <source>CMC7</source>
        <translation>CMC-7</translation>
    </message>
    <message>
        <source>Simple chemical formulas</source>
        <translation>Простые химические формулы</translation>
    </message>
    <message>
        <source>COBOL</source>
        <translation>Кобол</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>E13B</source>
        <translation>E-13B</translation>
    </message>
    <message>
        <source>English phonetic transcriptions</source>
        <translation>Английская фонетическая транскрипция</translation>
    </message>
    <message>
        <source>Fortran</source>
        <translation>Фортран</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Simple math formulas</source>
        <translation>Простые математические формулы</translation>
    </message>
    <message>
        <source>OcrA</source>
        <translation>OCR-A</translation>
    </message>
    <message>
        <source>OcrB</source>
        <translation>OCR-B</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>Паскаль</translation>
    </message>
</context>
</TS>
