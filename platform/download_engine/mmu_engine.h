/* The C interface of the download engine library libmarlomobileutil_x86_64:
 * requests return an identifier at once, and every answer comes back through a
 * registered callback on one of the engine's own threads. Texts are
 * NUL-terminated and valid only during the call. */
#ifndef MMU_ENGINE_H
#define MMU_ENGINE_H

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MMU_EXPORT __attribute__((visibility("default")))
/* Size of the writable save-path buffer downloadFile takes. */
#define MMU_SAVE_PATH_BUFFER 2160
/* Size of the output buffer of rsaEncrypt/rsaDecrypt. */
#define MMU_RSA_BUFFER 4096

typedef void (*mmu_downloading_cb)(int id, int threadIdx, long long total, long long block, long long downloaded,
                                   int speed);
typedef void (*mmu_download_begin_cb)(int id, int httpCode, long long total);
typedef void (*mmu_download_done_cb)(int id, int threadIdx);
typedef void (*mmu_download_operate_state_cb)(int id, int state);
typedef void (*mmu_id_code_text_cb)(int id, int code, const char* text);
typedef void (*mmu_id_text_cb)(int id, const char* text);
typedef void (*mmu_convert_progress_cb)(int id, int fileType, int progress);
typedef void (*mmu_text_cb)(const char* text);

MMU_EXPORT void setDownloadingCallback(mmu_downloading_cb cb);
MMU_EXPORT void setDownloadBeginCallback(mmu_download_begin_cb cb);
MMU_EXPORT void setDownloadDoneCallback(mmu_download_done_cb cb);
MMU_EXPORT void setDownloadOperateStateCallback(mmu_download_operate_state_cb cb);
MMU_EXPORT void setParseUtubedlUrlCallback(mmu_id_code_text_cb cb);
MMU_EXPORT void setRequestFromRemoteWwebServerCallback(mmu_id_code_text_cb cb);
MMU_EXPORT void setSearchResultCallback(mmu_id_code_text_cb cb);
MMU_EXPORT void setAssociateCallback(mmu_id_text_cb cb);
MMU_EXPORT void setAssociateHistoryCallback(mmu_id_text_cb cb);
MMU_EXPORT void setPerformRemoteUrlCallback(mmu_id_code_text_cb cb);
MMU_EXPORT void setConvertProgressCallback(mmu_convert_progress_cb cb);
MMU_EXPORT void setConvertSubtitleToLyricsCallback(mmu_id_text_cb cb);
MMU_EXPORT void setConvertVideoToMp3Callback(mmu_id_text_cb cb);
MMU_EXPORT void setSitesLoginUrlInfoCallback(mmu_text_cb cb);

/* Downloads: addresses, paths and alternative addresses in the local 8-bit encoding.
 * kind: 1 audio or 2 video, +4 m3u8, +8 mpd; 0 a plain file. Several addresses and
 * save paths may be joined by ';'. */
MMU_EXPORT int downloadFile(const char* url, char* savePath, bool media, int kind, int quality, const char* backupUrls);
MMU_EXPORT void pauseDownload(int id);
MMU_EXPORT void goonDownload(int id);
MMU_EXPORT void cancelDownoad(int id);
MMU_EXPORT void stopDownload(int id);
MMU_EXPORT void setHightSpeedDownload(int id, bool on);
MMU_EXPORT void setDownloadTask(int count);

/* Parsing and searching: texts in UTF-8. */
MMU_EXPORT int parseUrl(int fileType, const char* url, int quality, const char* subtitleSuffix,
                        const char* subtitleLanguage, const char* savePath, const char* cookies, bool flag,
                        const char* fileId);
MMU_EXPORT int requestFromRemoteWwebServer(const char* request, const char* cookies);
MMU_EXPORT int parseUtubedlUrl(const char* url, const char* cookies);
MMU_EXPORT int search(const char* url, const char* cookies);
MMU_EXPORT bool isSearchlistUrl(const char* url);
MMU_EXPORT bool isLoginCookiesTagMatched(const char* siteKey, const char* cookieName);
MMU_EXPORT int getMediaDuration(const char* path);
MMU_EXPORT void checkUpdateYoutbueDl(const char* setup);
MMU_EXPORT void setProxyServer(const char* server, const char* credentials);

MMU_EXPORT void unzipfile(const char* path);
MMU_EXPORT void terminationAll(void);
MMU_EXPORT int associate(const char* text);
MMU_EXPORT void associateHistory(void);
MMU_EXPORT void saveAssociateHistory(const char* text);
MMU_EXPORT void eraseAssociateHistory(const char* text);
MMU_EXPORT void rsaEncrypt(const char* in, char* out);
MMU_EXPORT void rsaDecrypt(const char* in, char* out);
MMU_EXPORT int performRemoteUrl(const char* url, const char* text, bool flag);
MMU_EXPORT bool isSearchMixedUlr(const char* url);
MMU_EXPORT bool isUrlInSupportedSites(const char* url);
MMU_EXPORT int convertSubtitleToLyrics(const char* path);
MMU_EXPORT int convertVideoToMp3(int a, const char* path, int b);
MMU_EXPORT int setMediaMetadatas(const char* a, const char* b);

/* Test hooks of the stand-in engine. */
/* The fixture file (JSON) of parse, request, search and login-cookie answers;
 * NULL goes back to the file named by REKORA_ENGINE_FIXTURE. */
MMU_EXPORT void mmu_test_set_fixture(const char* path);
/* The calls received so far, one a line, fields split by tabs; returns the full
 * length, writes at most cap-1 bytes and a NUL. */
MMU_EXPORT int mmu_test_calls(char* out, int cap);
MMU_EXPORT void mmu_test_clear_calls(void);
/* Each fires its callback on a new engine thread and returns once it ran. */
MMU_EXPORT void mmu_test_fire_downloading(int id, int threadIdx, long long total, long long block,
                                          long long downloaded, int speed);
MMU_EXPORT void mmu_test_fire_begin(int id, int httpCode, long long total);
MMU_EXPORT void mmu_test_fire_done(int id, int threadIdx);
MMU_EXPORT void mmu_test_fire_operate_state(int id, int state);
MMU_EXPORT void mmu_test_fire_page_parse(int id, int code, const char* reply);
MMU_EXPORT void mmu_test_fire_remote(int id, int code, const char* reply);
MMU_EXPORT void mmu_test_fire_search(int id, int code, const char* reply);
MMU_EXPORT void mmu_test_fire_associate(int id, const char* reply);
MMU_EXPORT void mmu_test_fire_associate_history(int id, const char* reply);
MMU_EXPORT void mmu_test_fire_perform(int id, int code, const char* reply);
MMU_EXPORT void mmu_test_fire_convert_progress(int id, int fileType, int progress);
MMU_EXPORT void mmu_test_fire_subtitle_to_lyrics(int id, const char* path);
MMU_EXPORT void mmu_test_fire_video_to_mp3(int id, const char* path);
MMU_EXPORT void mmu_test_fire_sites_login(const char* json);
/* Speed limit of the stand-in's transfers in bytes a second (0: none), so a test
 * can pause a download midway. */
MMU_EXPORT void mmu_test_set_rate(long long bytesPerSecond);
/* Whether a finished ".lrc" download is converted (its lyrics callback fired)
 * at once, as by default; when off a test fires the conversion itself. */
MMU_EXPORT void mmu_test_set_lyrics_conversion(bool automatic);

#ifdef __cplusplus
}
#endif

#endif
