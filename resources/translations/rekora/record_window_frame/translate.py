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
