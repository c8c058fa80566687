#pragma once

// libcurl is opened the first time the second web client runs, not at start-up: it brings a long
// tail of libraries (TLS, SSH, LDAP, Kerberos) that most runs never need. Every call goes through
// this table; without the library each call fails the way curl itself reports a failure.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace CurlApi {

// Opens the library and runs its global set-up once; false when it cannot be had.
bool load();

CURL *easy_init();
void easy_cleanup(CURL *easy);
CURLM *multi_init();
CURLMcode multi_cleanup(CURLM *multi);
CURLMcode multi_add_handle(CURLM *multi, CURL *easy);
CURLMcode multi_remove_handle(CURLM *multi, CURL *easy);
CURLMcode multi_perform(CURLM *multi, int *running);
CURLMcode multi_poll(CURLM *multi, curl_waitfd extra[], unsigned count, int timeoutMs, int *ret);
CURLMcode multi_wakeup(CURLM *multi);
CURLMsg *multi_info_read(CURLM *multi, int *left);
curl_slist *slist_append(curl_slist *list, const char *text);
void slist_free_all(curl_slist *list);

using SetoptFn = CURLcode (*)(CURL *, CURLoption, ...);
using GetinfoFn = CURLcode (*)(CURL *, CURLINFO, ...);
SetoptFn setoptFunction();
GetinfoFn getinfoFunction();

template<typename T>
CURLcode easy_setopt(CURL *easy, CURLoption option, T value)
{
    const SetoptFn f = setoptFunction();
    return f ? f(easy, option, value) : CURLE_FAILED_INIT;
}

template<typename T>
CURLcode easy_getinfo(CURL *easy, CURLINFO info, T *value)
{
    const GetinfoFn f = getinfoFunction();
    return f ? f(easy, info, value) : CURLE_FAILED_INIT;
}

} // namespace CurlApi
