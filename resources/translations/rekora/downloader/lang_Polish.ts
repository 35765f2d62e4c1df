<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie pliku zakończone.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie powiedzie, zgłoś nam problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie zostanie wysłane do zespołu wsparcia</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz szczegółowo problem (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Wpisz swoje pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Podaj swój adres e-mail do kontaktu</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Wpisz adres e-mail (wymagane)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Email can't be empty.</source>
        <translation>Adres e-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>converter</name>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Nie można zapisać pliku %1
Być może nie masz uprawnień.
Spróbuj ponownie z innym folderem.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Wklejony link wymaga zalogowania, aby pobrać. (Aplikacja nie obsługuje pobierania; aby pobrać to wideo, pobierz inną aplikację)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can't download playlists. Try another app.</source>
        <translation>Wklejony adres URL to playlista; nasza aplikacja nie pobiera playlist. Spróbuj innej aplikacji.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Rekora or try another app to get the entire playlist.</source>
        <translation>To wideo jest częścią playlisty. Pobierz tylko je w Rekora albo spróbuj innej aplikacji, aby pobrać całą playlistę.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Tylko to</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Przygotuj</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Nagrane</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Dlaczego nagrywanie przez URL jest o krok do przodu?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Nagrywaj wideo w wysokiej rozdzielczości bezpośrednio</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Wykonuj wiele nagrań jednocześnie</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Szybsze niż zwykłe metody nagrywania</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Jak nagrywać filmy strumieniowe przez URL?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy
a video link.</source>
        <translation>Otwórz dowolny serwis strumieniowy
i skopiuj link do wideo.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and
click "REC."</source>
        <translation>Wklej URL w pole wyszukiwania
i kliknij „REC”.</translation>
    </message>
    <message>
        <source>Recording begins automatically,
no further action required.</source>
        <translation>Nagrywanie zaczyna się samo,
bez dalszych czynności.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Scalanie wideo</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Zgłoś&lt;/u&gt; &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Wyczyść wszystkie zadania</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Nagrywaj filmy strumieniowe</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Krok 1: otwórz serwis strumieniowy i skopiuj link do wideo.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystkie</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Scalanie wideo ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Krok 2: wklej URL w pole wyszukiwania i kliknij</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>szukaj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Record  streaming videos</source>
        <translation>Nagrywaj filmy strumieniowe</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Krok 1: otwórz serwis strumieniowy i skopiuj link do wideo.</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Przejdź</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Step 2: Paste the URL in the search box and click</source>
        <translation>Krok 2: wklej URL w pole wyszukiwania i kliknij</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>Wideo (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>search</source>
        <translation>szukaj</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Plik został usunięty!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Usuń też pobrany plik</translation>
    </message>
    <message>
        <source>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;We couldn't find a match for "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</source>
        <translation>&lt;font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;Brak wyników dla "&lt;/font&gt;                                 &lt;font font color='#FF7D38' font-family= 'Poppins' font-size ='12px'&gt;%1&lt;/font&gt;                                 &lt;font font color='#9C9C9C' font-family= 'Poppins' font-size ='12px'&gt;"&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Czy na pewno usunąć wybrany element?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Usuń też przekonwertowany plik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>przewodnik</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Nagrywaj filmy strumieniowe przez URL</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Wklej tutaj link do wideo. (1 URL w wierszu. Nowy wiersz klawiszem Enter.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Nieprawidłowy URL, skopiuj URL w postaci:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Obsługiwane serwisy</translation>
    </message>
    <message>
        <source>View All &gt;</source>
        <translation>Zobacz wszystkie &gt;</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Czy na pewno wyczyścić listę?</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Z powodu kilku nieobsługiwanych przypadków w linkach pobieranie nie jest możliwe.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
