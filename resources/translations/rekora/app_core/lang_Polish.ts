<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>capturescreen_messagebox</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Zrzut ekranu skopiowano do schowka.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>record_gmain</name>
    <message>
        <source>Already recording scheduled. Want to proceed with new recording? If yes, current schedule discarded if overlap with new recording.</source>
        <translation>Nagrywanie jest już zaplanowane. Czy chcesz rozpocząć nowe nagranie? Jeśli tak, bieżący harmonogram zostanie odrzucony, jeśli pokrywa się z nowym nagraniem.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>While recording is ongoing, are you sure to exit the program? Note that recorded files will still be saved even if halted.)</source>
        <translation>Trwa nagrywanie. Czy na pewno zakończyć program? Nagrane pliki i tak zostaną zapisane.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be written. Until it can, recordings and screenshots are saved in %2; your setting is kept.</source>
        <translation>Nie można zapisywać w folderze nagrań %1. Dopóki to nie będzie możliwe, nagrania i zrzuty ekranu są zapisywane w %2; Twoje ustawienie pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended has been recovered and added to the library: %1</source>
        <translation>Nagranie, które nie zostało ukończone przy ostatnim zamknięciu programu Rekora, zostało odzyskane i dodane do biblioteki: %1</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended could not be recovered; the file is kept: %1</source>
        <translation>Nie udało się odzyskać nagrania, które nie zostało ukończone przy ostatnim zamknięciu programu Rekora; plik został zachowany: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended have been recovered and added to the library: %1</source>
        <translation>Nagrania, które nie zostały ukończone przy ostatnim zamknięciu programu Rekora, zostały odzyskane i dodane do biblioteki: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended could not be recovered; the files are kept: %1</source>
        <translation>Nie udało się odzyskać nagrań, które nie zostały ukończone przy ostatnim zamknięciu programu Rekora; pliki zostały zachowane: %1</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings were kept. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Plik biblioteki był uszkodzony, dlatego Rekora utworzyła nowy. Twoje ustawienia zostały zachowane. Zachowane pozycje biblioteki: %1. Uszkodzony plik zachowano jako %2</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings could not be read and are back to the defaults. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Plik biblioteki był uszkodzony, dlatego Rekora utworzyła nowy. Nie udało się odczytać Twoich ustawień i przywrócono domyślne. Zachowane pozycje biblioteki: %1. Uszkodzony plik zachowano jako %2</translation>
    </message>
    <message>
        <source>Library changes kept from the last run could not be read and were not applied. The file is kept as %1</source>
        <translation>Nie udało się odczytać zmian biblioteki zachowanych z ostatniej sesji i nie zostały one zastosowane. Plik zachowano jako %1</translation>
    </message>
    <message>
        <source>The scheduled recording settings could not be read and are back to the defaults. The file is kept as %1</source>
        <translation>Nie udało się odczytać ustawień zaplanowanego nagrywania i przywrócono domyślne. Plik zachowano jako %1</translation>
    </message>
    <message>
        <source>Your settings cannot be read now (the library file is in use by another program). Until they can, Rekora uses the default settings: recordings are saved in %1 as %2.</source>
        <translation>Nie można teraz odczytać Twoich ustawień (plik biblioteki jest używany przez inny program). Do tego czasu Rekora używa ustawień domyślnych: nagrania są zapisywane w %1 jako %2.</translation>
    </message>
</context>
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Tabela bazy danych została utworzona!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Nie udało się utworzyć tabeli bazy danych!
</translation>
    </message>
</context>
<context>
    <name>disk_write</name>
    <message>
        <source>The screenshot could not be saved: the disk is full. It is still on the clipboard.</source>
        <translation>Nie udało się zapisać zrzutu ekranu: dysk jest pełny. Zrzut nadal jest w schowku.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: the folder %1 cannot be written to. It is still on the clipboard.</source>
        <translation>Nie udało się zapisać zrzutu ekranu: nie można zapisywać w folderze %1. Zrzut nadal jest w schowku.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1. It is still on the clipboard.</source>
        <translation>Nie udało się zapisać zrzutu ekranu w %1. Zrzut nadal jest w schowku.</translation>
    </message>
</context>
</TS>