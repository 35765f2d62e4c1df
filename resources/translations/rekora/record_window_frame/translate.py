#!/usr/bin/env python3
# Refreshes the catalogues of the window page's and the scheduled recording's
# areas from their sources (lupdate) and fills them from the table below:  ./translate.py
import os, subprocess, sys
import xml.etree.ElementTree as ET

LANGS = ["English", "simpleChinese", "Dutch", "French", "German", "Italian", "Polish", "Spanish"]
LANG_CODES = {"English": "en", "simpleChinese": "zh_CN", "Dutch": "nl", "French": "fr", "German": "de",
              "Italian": "it", "Polish": "pl", "Spanish": "es"}

# Translations in the order of LANGS without English.
T = {
"Select window": ["选择窗口", "Venster selecteren", "Sélectionner une fenêtre", "Fenster auswählen",
    "Seleziona finestra", "Wybierz okno", "Seleccionar ventana"],
"window_select_list": ["窗口列表", "Vensterlijst", "Liste des fenêtres", "Fensterliste", "Elenco finestre",
    "Lista okien", "Lista de ventanas"],
"Refresh": ["刷新", "Vernieuwen", "Actualiser", "Aktualisieren", "Aggiorna", "Odśwież", "Actualizar"],
"Close": ["关闭", "Sluiten", "Fermer", "Schließen", "Chiudi", "Zamknij", "Cerrar"],
"OK": ["确定", "OK", "OK", "OK", "OK", "OK", "Aceptar"],
"Cancel": ["取消", "Annuleren", "Annuler", "Abbrechen", "Annulla", "Anuluj", "Cancelar"],
"With the chosen window closed, whether to keep recording the full screen?": [
    "所选窗口已关闭，是否继续录制全屏？",
    "Het gekozen venster is gesloten. Wilt u het volledige scherm blijven opnemen?",
    "La fenêtre choisie est fermée. Voulez-vous continuer à enregistrer tout l'écran ?",
    "Das gewählte Fenster ist geschlossen. Möchten Sie stattdessen den ganzen Bildschirm aufnehmen?",
    "La finestra scelta è chiusa. Continuare a registrare l'intero schermo?",
    "Wybrane okno zostało zamknięte. Czy nagrywać cały ekran?",
    "La ventana elegida está cerrada. ¿Desea seguir grabando la pantalla completa?"],
"The recording window is inactive, please pin it to the top before recording.": [
    "录制窗口处于非活动状态，请在录制前将其置顶。",
    "Het op te nemen venster is niet actief. Zet het bovenaan voordat u begint met opnemen.",
    "La fenêtre à enregistrer est inactive. Placez-la au premier plan avant l'enregistrement.",
    "Das aufzunehmende Fenster ist nicht aktiv. Holen Sie es vor der Aufnahme in den Vordergrund.",
    "La finestra da registrare non è attiva. Portala in primo piano prima di registrare.",
    "Nagrywane okno jest nieaktywne. Przed nagrywaniem przenieś je na wierzch.",
    "La ventana que se va a grabar está inactiva. Colóquela en primer plano antes de grabar."],
"Not window selected, whether to continue recording the entire screen?": [
    "未选择窗口，是否继续录制整个屏幕？",
    "Er is geen venster geselecteerd. Wilt u het hele scherm opnemen?",
    "Aucune fenêtre sélectionnée. Voulez-vous enregistrer tout l'écran ?",
    "Kein Fenster ausgewählt. Möchten Sie den ganzen Bildschirm aufnehmen?",
    "Nessuna finestra selezionata. Registrare l'intero schermo?",
    "Nie wybrano okna. Czy nagrywać cały ekran?",
    "No se ha seleccionado ninguna ventana. ¿Desea grabar toda la pantalla?"],
"Open the App/Window that needs to be recorded": ["请打开需要录制的应用或窗口",
    "Open de app of het venster dat u wilt opnemen", "Ouvrez l'application ou la fenêtre à enregistrer",
    "Öffnen Sie die App oder das Fenster, das aufgenommen werden soll", "Apri l'app o la finestra da registrare",
    "Otwórz aplikację lub okno, które chcesz nagrać", "Abra la aplicación o la ventana que desea grabar"],
"Task Scheduler": ["定时任务", "Taakplanner", "Planificateur de tâches", "Aufgabenplaner", "Pianificazione attività",
    "Harmonogram zadań", "Programador de tareas"],
"Record Timer": ["定时录制", "Opnametimer", "Minuterie d'enregistrement", "Aufnahme-Timer", "Timer di registrazione",
    "Nagrywanie z timerem", "Temporizador de grabación"],
"Time Settings": ["时间设置", "Tijdinstellingen", "Réglages de l'heure", "Zeiteinstellungen", "Impostazioni orario",
    "Ustawienia czasu", "Ajustes de hora"],
"Start Time": ["开始时间", "Begintijd", "Heure de début", "Startzeit", "Ora di inizio", "Czas rozpoczęcia",
    "Hora de inicio"],
"End Task": ["结束任务", "Taak beëindigen", "Fin de la tâche", "Aufgabe beenden", "Fine attività", "Zakończenie zadania",
    "Fin de la tarea"],
"Duration": ["时长", "Duur", "Durée", "Dauer", "Durata", "Czas trwania", "Duración"],
"Stop Time": ["停止时间", "Stoptijd", "Heure d'arrêt", "Endzeit", "Ora di fine", "Czas zakończenia", "Hora de fin"],
"Recording Settings": ["录制设置", "Opname-instellingen", "Réglages d'enregistrement", "Aufnahmeeinstellungen",
    "Impostazioni di registrazione", "Ustawienia nagrywania", "Ajustes de grabación"],
"Recording Area": ["录制区域", "Opnamegebied", "Zone d'enregistrement", "Aufnahmebereich", "Area di registrazione",
    "Obszar nagrywania", "Área de grabación"],
"Full": ["全屏", "Volledig", "Plein écran", "Vollbild", "Intero", "Pełny ekran", "Completa"],
"Custom": ["自定义", "Aangepast", "Personnalisé", "Benutzerdefiniert", "Personalizzata", "Własny", "Personalizada"],
"System Sound": ["系统声音", "Systeemgeluid", "Son du système", "Systemton", "Audio di sistema", "Dźwięk systemowy",
    "Sonido del sistema"],
"Microphone": ["麦克风", "Microfoon", "Microphone", "Mikrofon", "Microfono", "Mikrofon", "Micrófono"],
"Recording Ended": ["录制结束后", "Na de opname", "Après l'enregistrement", "Nach der Aufnahme", "Al termine della registrazione",
    "Po nagraniu", "Al terminar la grabación"],
"Do Nothing": ["不执行操作", "Niets doen", "Ne rien faire", "Nichts tun", "Non fare nulla", "Nic nie rób", "No hacer nada"],
"Exit Program": ["退出程序", "Programma afsluiten", "Quitter le programme", "Programm beenden", "Esci dal programma",
    "Zamknij program", "Salir del programa"],
"Without Sound": ["无声音", "Zonder geluid", "Sans son", "Ohne Ton", "Senza audio", "Bez dźwięku", "Sin sonido"],
"Note: the recording duration is up to 24 hours.": ["注意：录制时长最多为 24 小时。",
    "Let op: een opname duurt hoogstens 24 uur.", "Remarque : l'enregistrement dure au plus 24 heures.",
    "Hinweis: Eine Aufnahme dauert höchstens 24 Stunden.", "Nota: la registrazione dura al massimo 24 ore.",
    "Uwaga: nagranie może trwać najwyżej 24 godziny.", "Nota: la grabación dura como máximo 24 horas."],
"Custom (x:%1, y:%2, %3x%4)": ["自定义 (x:%1, y:%2, %3x%4)", "Aangepast (x:%1, y:%2, %3x%4)",
    "Personnalisé (x:%1, y:%2, %3x%4)", "Benutzerdefiniert (x:%1, y:%2, %3x%4)", "Personalizzata (x:%1, y:%2, %3x%4)",
    "Własny (x:%1, y:%2, %3x%4)", "Personalizada (x:%1, y:%2, %3x%4)"],
"The start time must be later than the current time.": ["开始时间必须晚于当前时间。",
    "De begintijd moet later zijn dan de huidige tijd.", "L'heure de début doit être postérieure à l'heure actuelle.",
    "Die Startzeit muss nach der aktuellen Uhrzeit liegen.", "L'ora di inizio deve essere successiva all'ora attuale.",
    "Czas rozpoczęcia musi być późniejszy niż bieżący.", "La hora de inicio debe ser posterior a la hora actual."],
"Please ensure a recording duration of at least 2 seconds.": ["请确保录制时长至少为 2 秒。",
    "Zorg voor een opnameduur van minstens 2 seconden.", "La durée d'enregistrement doit être d'au moins 2 secondes.",
    "Die Aufnahme muss mindestens 2 Sekunden dauern.", "La durata della registrazione deve essere di almeno 2 secondi.",
    "Nagranie musi trwać co najmniej 2 sekundy.", "La grabación debe durar al menos 2 segundos."],
"Only tasks lasting less than 24 hours can be recorded.": ["只能录制时长不超过 24 小时的任务。",
    "Alleen taken korter dan 24 uur kunnen worden opgenomen.", "Seules les tâches de moins de 24 heures peuvent être enregistrées.",
    "Nur Aufgaben mit höchstens 24 Stunden Dauer können aufgenommen werden.",
    "Si possono registrare solo attività che durano meno di 24 ore.",
    "Można nagrywać tylko zadania trwające krócej niż 24 godziny.",
    "Solo se pueden grabar tareas de menos de 24 horas."],
"Failed to get desktop screenor minimized to continue recording?": [
    "无法获取桌面画面，是否最小化后继续录制？",
    "Het bureaubladbeeld kon niet worden opgehaald. Minimaliseren en doorgaan met opnemen?",
    "Impossible d'obtenir l'image du bureau. Réduire et continuer l'enregistrement ?",
    "Das Bild des Bildschirms konnte nicht abgerufen werden. Minimieren und die Aufnahme fortsetzen?",
    "Impossibile ottenere l'immagine del desktop. Ridurre a icona e continuare la registrazione?",
    "Nie udało się pobrać obrazu pulpitu. Zminimalizować i kontynuować nagrywanie?",
    "No se pudo obtener la imagen del escritorio. ¿Minimizar y continuar la grabación?"],
}

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.abspath(os.path.join(here, "..", "..", "..", ".."))
missing = []
for area, src_dir in [("record_window_frame", "record_window_frame"), ("record_task", "record_task")]:
    src = os.path.join(top, "src", src_dir)
    files = sorted(os.path.join(src, f) for f in os.listdir(src) if f.endswith((".cpp", ".h", ".ui")))
    if area == "record_task":
        # The task model beside them belongs to the application core's area.
        files = [f for f in files if os.path.basename(f).startswith(("record_task_logic", "record_task_setting"))]
    folder = os.path.join(here, "..", area)
    os.makedirs(folder, exist_ok=True)
    for lang in LANGS:
        path = os.path.join(folder, "lang_%s.ts" % lang)
        subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none"] + files + ["-ts", path],
                       check=True)
        tree = ET.parse(path)
        root = tree.getroot()
        root.set("language", LANG_CODES[lang])
        # Only this area's own classes: lupdate also reads the headers the sources include.
        own = {os.path.splitext(os.path.basename(f))[0] for f in files}
        for ctx in list(root.findall("context")):
            name = ctx.find("name").text
            if name not in own and name.removesuffix("Class") not in own:
                root.remove(ctx)
        for msg in root.iter("message"):
            source = msg.find("source").text
            tr = msg.find("translation")
            if lang == "English":
                text = source
            elif source in T:
                text = T[source][LANGS.index(lang) - 1]
            else:
                missing.append((lang, source))
                continue
            tr.text = text
            tr.attrib.pop("type", None)
        tree.write(path, encoding="utf-8", xml_declaration=True)
if missing:
    sys.exit("untranslated: %r" % missing)
