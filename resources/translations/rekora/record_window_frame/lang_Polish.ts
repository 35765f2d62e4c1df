<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl">
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Wybierz okno</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>Wybrane okno zostało zamknięte. Czy nagrywać cały ekran?</translation>
    </message>
    <message>
        <source>The recording window is inactive, please pin it to the top before recording.</source>
        <translation>Nagrywane okno jest nieaktywne. Przed nagrywaniem przenieś je na wierzch.</translation>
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
        <source>Not window selected, whether to continue recording the entire screen?</source>
        <translation>Nie wybrano okna. Czy nagrywać cały ekran?</translation>
    </message>
    <message>
        <source>Open the App/Window that needs to be recorded</source>
        <translation>Otwórz aplikację lub okno, które chcesz nagrać</translation>
    </message>
</context>
<context>
    <name>window_select_list</name>
    <message>
        <source>window_select_list</source>
        <translation>Lista okien</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Wybierz okno</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>