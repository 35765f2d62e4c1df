<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl">
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Wstrzymaj (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Zatrzymaj (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Zrób zrzut ekranu</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Automatyczne zatrzymanie</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Adnotuj</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>The recording was saved as %1, but it could not be added to the library.</source>
        <translation>Nagranie zapisano jako %1, ale nie udało się dodać go do biblioteki.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read back, so it was not added to the library. The file is kept.</source>
        <translation>Nie udało się odczytać nagrania %1, dlatego nie zostało dodane do biblioteki. Plik został zachowany.</translation>
    </message>
    <message>
        <source>The recording did not start: the disk of the folder %1 is full.</source>
        <translation>Nagrywanie nie rozpoczęło się: dysk folderu %1 jest pełny.</translation>
    </message>
    <message>
        <source>The recording did not start: the folder %1 cannot be written to. Choose another record folder in the settings.</source>
        <translation>Nagrywanie nie rozpoczęło się: nie można zapisywać w folderze %1. Wybierz inny folder nagrań w ustawieniach.</translation>
    </message>
    <message>
        <source>The recording did not start: its file %1 could not be written.</source>
        <translation>Nagrywanie nie rozpoczęło się: nie udało się zapisać jego pliku %1.</translation>
    </message>
    <message>
        <source>The disk is full, so the recording stopped.</source>
        <translation>Dysk jest pełny, więc nagrywanie zostało zatrzymane.</translation>
    </message>
    <message>
        <source>The folder %1 can no longer be written to, so the recording stopped.</source>
        <translation>Nie można już zapisywać w folderze %1, więc nagrywanie zostało zatrzymane.</translation>
    </message>
    <message>
        <source>The recording stopped because its file could not be written.</source>
        <translation>Nagrywanie zostało zatrzymane, ponieważ nie udało się zapisać jego pliku.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1 and added to the library.</source>
        <translation>To, co nagrano do tej chwili, zapisano jako %1 i dodano do biblioteki.</translation>
    </message>
    <message>
        <source>What was recorded until then is saved as %1, but it could not be added to the library.</source>
        <translation>To, co nagrano do tej chwili, zapisano jako %1, ale nie udało się dodać tego do biblioteki.</translation>
    </message>
    <message>
        <source>What was recorded until then is kept as %1, but it does not play, so it was not added to the library.</source>
        <translation>To, co nagrano do tej chwili, zachowano jako %1, ale nie da się tego odtworzyć, więc nie dodano tego do biblioteki.</translation>
    </message>
    <message>
        <source>Nothing of it could be kept.</source>
        <translation>Nie udało się niczego z tego zachować.</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto stop</source>
        <translation>Automatyczne zatrzymanie</translation>
    </message>
    <message>
        <source>Recording duration</source>
        <translation>Czas nagrania</translation>
    </message>
    <message>
        <source>One time</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>