#!/usr/bin/env python3
# Refreshes the catalogues of the screen page's and the control bar's areas from
# their sources (lupdate) and fills them from the table below:  ./translate.py
import os, subprocess, sys
import xml.etree.ElementTree as ET

LANGS = ["English", "simpleChinese", "Dutch", "French", "German", "Italian", "Polish", "Spanish"]
LANG_CODES = {"English": "en", "simpleChinese": "zh_CN", "Dutch": "nl", "French": "fr", "German": "de",
              "Italian": "it", "Polish": "pl", "Spanish": "es"}

# Translations in the order of LANGS without English.
T = {
"Start/Stop recording": ["开始/停止录制", "Opname starten/stoppen", "Démarrer/arrêter l'enregistrement",
    "Aufnahme starten/beenden", "Avvia/interrompi registrazione", "Rozpocznij/zatrzymaj nagrywanie",
    "Iniciar/detener grabación"],
"Pause/Resume recording": ["暂停/继续录制", "Opname pauzeren/hervatten", "Suspendre/reprendre l'enregistrement",
    "Aufnahme pausieren/fortsetzen", "Metti in pausa/riprendi registrazione", "Wstrzymaj/wznów nagrywanie",
    "Pausar/reanudar grabación"],
"Rekora": ["Rekora"] * 7,
"Select region": ["选择区域", "Gebied selecteren", "Sélectionner une zone", "Bereich auswählen",
    "Seleziona area", "Wybierz obszar", "Seleccionar región"],
"Full screen": ["全屏", "Volledig scherm", "Plein écran", "Vollbild", "Schermo intero", "Pełny ekran",
    "Pantalla completa"],
"Failed to get desktop screenor minimized to continue recording?": [
    "无法获取桌面画面，是否最小化后继续录制？",
    "Het bureaubladbeeld kon niet worden opgehaald. Minimaliseren en doorgaan met opnemen?",
    "Impossible d'obtenir l'image du bureau. Réduire et continuer l'enregistrement ?",
    "Das Bild des Bildschirms konnte nicht abgerufen werden. Minimieren und die Aufnahme fortsetzen?",
    "Impossibile ottenere l'immagine del desktop. Ridurre a icona e continuare la registrazione?",
    "Nie udało się pobrać obrazu pulpitu. Zminimalizować i kontynuować nagrywanie?",
    "No se pudo obtener la imagen del escritorio. ¿Minimizar y continuar la grabación?"],
"OK": ["确定", "OK", "OK", "OK", "OK", "OK", "Aceptar"],
"Cancel": ["取消", "Annuleren", "Annuler", "Abbrechen", "Annulla", "Anuluj", "Cancelar"],
"Pause (%1)": ["暂停 (%1)", "Pauzeren (%1)", "Pause (%1)", "Pause (%1)", "Pausa (%1)", "Wstrzymaj (%1)",
    "Pausar (%1)"],
"Stop (%1)": ["停止 (%1)", "Stoppen (%1)", "Arrêter (%1)", "Beenden (%1)", "Interrompi (%1)", "Zatrzymaj (%1)",
    "Detener (%1)"],
"Minimize": ["最小化", "Minimaliseren", "Réduire", "Minimieren", "Riduci a icona", "Minimalizuj", "Minimizar"],
"Take screenshot": ["截图", "Schermafbeelding maken", "Faire une capture d'écran", "Bildschirmfoto aufnehmen",
    "Cattura schermata", "Zrób zrzut ekranu", "Hacer captura de pantalla"],
"Auto stop": ["自动停止", "Automatisch stoppen", "Arrêt automatique", "Automatisch beenden",
    "Interruzione automatica", "Automatyczne zatrzymanie", "Detención automática"],
"Annotate": ["标注", "Aantekenen", "Annoter", "Zeichnen", "Annota", "Adnotuj", "Anotar"],
"Spotlight": ["聚光灯", "Spotlight", "Projecteur", "Spotlight", "Riflettore", "Reflektor", "Foco"],
"Setting": ["设置", "Instellingen", "Réglages", "Einstellungen", "Impostazioni", "Ustawienia", "Ajustes"],
"Start": ["开始", "Starten", "Reprendre", "Fortsetzen", "Riprendi", "Wznów", "Reanudar"],
"Pause": ["暂停", "Pauzeren", "Pause", "Pause", "Pausa", "Wstrzymaj", "Pausar"],
"The recording was saved as %1, but it could not be added to the library.": [
    "录制已保存为 %1，但无法添加到媒体库。",
    "De opname is opgeslagen als %1, maar kon niet aan de bibliotheek worden toegevoegd.",
    "L'enregistrement a été sauvegardé sous %1, mais n'a pas pu être ajouté à la bibliothèque.",
    "Die Aufnahme wurde als %1 gespeichert, konnte aber nicht zur Bibliothek hinzugefügt werden.",
    "La registrazione è stata salvata come %1, ma non è stato possibile aggiungerla alla libreria.",
    "Nagranie zapisano jako %1, ale nie udało się dodać go do biblioteki.",
    "La grabación se guardó como %1, pero no se pudo añadir a la biblioteca."],
"Recording duration": ["录制时长", "Opnameduur", "Durée d'enregistrement", "Aufnahmedauer",
    "Durata registrazione", "Czas nagrania", "Duración de la grabación"],
"One time": ["仅一次", "Eenmalig", "Une fois", "Einmal", "Una volta", "Jednorazowo", "Una vez"],
"Always": ["始终", "Altijd", "Toujours", "Immer", "Sempre", "Zawsze", "Siempre"],
}

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.abspath(os.path.join(here, "..", "..", "..", ".."))
missing = []
for area in ["record_desktop_frame", "record_control_bar"]:
    src = os.path.join(top, "src", area)
    files = sorted(os.path.join(src, f) for f in os.listdir(src) if f.endswith((".cpp", ".h", ".ui")))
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
