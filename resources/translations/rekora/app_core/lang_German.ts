<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>capturescreen_messagebox</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Bildschirmfoto in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don't show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>record_gmain</name>
    <message>
        <source>Already recording scheduled. Want to proceed with new recording? If yes, current schedule discarded if overlap with new recording.</source>
        <translation>Es ist bereits eine Aufnahme geplant. Möchten Sie mit einer neuen Aufnahme fortfahren? Wenn ja, wird der aktuelle Zeitplan verworfen, falls er sich mit der neuen Aufnahme überschneidet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>While recording is ongoing, are you sure to exit the program? Note that recorded files will still be saved even if halted.)</source>
        <translation>Es wird gerade aufgenommen. Möchten Sie das Programm wirklich beenden? Die aufgenommenen Dateien werden trotzdem gespeichert.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be written. Until it can, recordings and screenshots are saved in %2; your setting is kept.</source>
        <translation>Der Aufnahmeordner %1 ist nicht beschreibbar. Bis er es wieder ist, werden Aufnahmen und Bildschirmfotos in %2 gespeichert; Ihre Einstellung bleibt erhalten.</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended has been recovered and added to the library: %1</source>
        <translation>Eine Aufnahme, die beim letzten Beenden von Rekora nicht abgeschlossen war, wurde wiederhergestellt und zur Bibliothek hinzugefügt: %1</translation>
    </message>
    <message>
        <source>A recording that was not finished when Rekora last ended could not be recovered; the file is kept: %1</source>
        <translation>Eine Aufnahme, die beim letzten Beenden von Rekora nicht abgeschlossen war, konnte nicht wiederhergestellt werden; die Datei bleibt erhalten: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended have been recovered and added to the library: %1</source>
        <translation>Aufnahmen, die beim letzten Beenden von Rekora nicht abgeschlossen waren, wurden wiederhergestellt und zur Bibliothek hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Recordings that were not finished when Rekora last ended could not be recovered; the files are kept: %1</source>
        <translation>Aufnahmen, die beim letzten Beenden von Rekora nicht abgeschlossen waren, konnten nicht wiederhergestellt werden; die Dateien bleiben erhalten: %1</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings were kept. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Die Bibliotheksdatei war beschädigt, daher hat Rekora eine neue angelegt. Ihre Einstellungen wurden übernommen. Übernommene Bibliothekseinträge: %1. Die beschädigte Datei liegt unter %2</translation>
    </message>
    <message>
        <source>The library file was damaged, so Rekora started a new one. Your settings could not be read and are back to the defaults. Library entries kept: %1. The damaged file is kept as %2</source>
        <translation>Die Bibliotheksdatei war beschädigt, daher hat Rekora eine neue angelegt. Ihre Einstellungen konnten nicht gelesen werden und sind auf die Standardwerte zurückgesetzt. Übernommene Bibliothekseinträge: %1. Die beschädigte Datei liegt unter %2</translation>
    </message>
    <message>
        <source>Library changes kept from the last run could not be read and were not applied. The file is kept as %1</source>
        <translation>Bibliotheksänderungen aus der letzten Sitzung konnten nicht gelesen werden und wurden nicht übernommen. Die Datei liegt unter %1</translation>
    </message>
    <message>
        <source>The scheduled recording settings could not be read and are back to the defaults. The file is kept as %1</source>
        <translation>Die Einstellungen der geplanten Aufnahme konnten nicht gelesen werden und sind auf die Standardwerte zurückgesetzt. Die Datei liegt unter %1</translation>
    </message>
    <message>
        <source>Your settings cannot be read now (the library file is in use by another program). Until they can, Rekora uses the default settings: recordings are saved in %1 as %2.</source>
        <translation>Ihre Einstellungen können gerade nicht gelesen werden (die Bibliotheksdatei wird von einem anderen Programm verwendet). Bis dahin verwendet Rekora die Standardeinstellungen: Aufnahmen werden in %1 als %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>sqlite</name>
    <message>
        <source>数据库表创建成功！
</source>
        <translation>Datenbanktabelle erfolgreich erstellt!
</translation>
    </message>
    <message>
        <source>数据库表创建失败！
</source>
        <translation>Erstellen der Datenbanktabelle fehlgeschlagen!
</translation>
    </message>
</context>
<context>
    <name>disk_write</name>
    <message>
        <source>The screenshot could not be saved: the disk is full. It is still on the clipboard.</source>
        <translation>Das Bildschirmfoto konnte nicht gespeichert werden: Der Datenträger ist voll. Es befindet sich weiterhin in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: the folder %1 cannot be written to. It is still on the clipboard.</source>
        <translation>Das Bildschirmfoto konnte nicht gespeichert werden: In den Ordner %1 kann nicht geschrieben werden. Es befindet sich weiterhin in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved in %1. It is still on the clipboard.</source>
        <translation>Das Bildschirmfoto konnte nicht in %1 gespeichert werden. Es befindet sich weiterhin in der Zwischenablage.</translation>
    </message>
</context>
</TS>