/*
 * Loads libcurl at run time and hands out its functions through one table, filled at most once on
 * the first call of any wrapper. Each wrapper asks load() first. If the library or any of its
 * functions is missing, or global set-up failed, the wrapper returns a failure value instead of
 * calling through: a null handle or message, CURLM_BAD_HANDLE, or the list unchanged.
 */
#include "online/CurlApi.h"

#include <QLibrary>

#include <mutex>

namespace {

// These are pointers to every libcurl entry point used here. ok becomes true only when all of them
// resolved and global set-up succeeded.
struct Table
{
    CURLcode (*global_init)(long) = nullptr;
    CURL *(*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL *) = nullptr;
    CurlApi::SetoptFn easy_setopt = nullptr;
    CurlApi::GetinfoFn easy_getinfo = nullptr;
    CURLM *(*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM *) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM *, CURL *) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM *, CURL *) = nullptr;
    CURLMcode (*multi_perform)(CURLM *, int *) = nullptr;
    CURLMcode (*multi_poll)(CURLM *, curl_waitfd[], unsigned, int, int *) = nullptr;
    CURLMcode (*multi_wakeup)(CURLM *) = nullptr;
    CURLMsg *(*multi_info_read)(CURLM *, int *) = nullptr;
    curl_slist *(*slist_append)(curl_slist *, const char *) = nullptr;
    void (*slist_free_all)(curl_slist *) = nullptr;
    bool ok = false;
};

// It is written once inside call_once and only read afterwards, so the wrappers read it without a
// lock.
Table g_table;
std::once_flag g_once;

// The symbol is cast to the slot's pointer type; a missing symbol leaves the slot null and returns
// false.
template<typename F>
bool resolve(QLibrary &lib, const char *name, F &slot)
{
    slot = reinterpret_cast<F>(lib.resolve(name));
    return slot != nullptr;
}

void loadTable()
{
    // The library stays loaded for the rest of the run: curl's global state lives in it.
    static QLibrary lib(QStringLiteral("curl"), 4);
    // When the library will not load, g_table keeps ok = false; call_once does not run again, so
    // every later call fails too.
    if (!lib.load())
        return;
    // A local copy is filled first, so g_table receives pointers only when every one resolved.
    Table t;
    const bool all = resolve(lib, "curl_global_init", t.global_init) && resolve(lib, "curl_easy_init", t.easy_init)
        && resolve(lib, "curl_easy_cleanup", t.easy_cleanup) && resolve(lib, "curl_easy_setopt", t.easy_setopt)
        && resolve(lib, "curl_easy_getinfo", t.easy_getinfo) && resolve(lib, "curl_multi_init", t.multi_init)
        && resolve(lib, "curl_multi_cleanup", t.multi_cleanup)
        && resolve(lib, "curl_multi_add_handle", t.multi_add_handle)
        && resolve(lib, "curl_multi_remove_handle", t.multi_remove_handle)
        && resolve(lib, "curl_multi_perform", t.multi_perform) && resolve(lib, "curl_multi_poll", t.multi_poll)
        && resolve(lib, "curl_multi_wakeup", t.multi_wakeup)
        && resolve(lib, "curl_multi_info_read", t.multi_info_read)
        && resolve(lib, "curl_slist_append", t.slist_append) && resolve(lib, "curl_slist_free_all", t.slist_free_all);
    // Global set-up runs once per run, before any handle is made; if it fails, the table stays
    // unusable.
    if (!all || t.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return;
    t.ok = true;
    g_table = t;
}

const Table &table()
{
    // The first call from any thread runs loadTable, and concurrent callers wait until it has
    // finished.
    std::call_once(g_once, loadTable);
    return g_table;
}

} // namespace

namespace CurlApi {

bool load()
{
    return table().ok;
}

CURL *easy_init()
{
    // Creation calls and multi_info_read report failure by null; the multi calls by
    // CURLM_BAD_HANDLE.
    return load() ? g_table.easy_init() : nullptr;
}

void easy_cleanup(CURL *easy)
{
    // A null handle returns before load(), so nothing is loaded just to clean up nothing.
    if (easy && load())
        g_table.easy_cleanup(easy);
}

CURLM *multi_init()
{
    return load() ? g_table.multi_init() : nullptr;
}

CURLMcode multi_cleanup(CURLM *multi)
{
    return load() ? g_table.multi_cleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode multi_add_handle(CURLM *multi, CURL *easy)
{
    return load() ? g_table.multi_add_handle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode multi_remove_handle(CURLM *multi, CURL *easy)
{
    return load() ? g_table.multi_remove_handle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode multi_perform(CURLM *multi, int *running)
{
    return load() ? g_table.multi_perform(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode multi_poll(CURLM *multi, curl_waitfd extra[], unsigned count, int timeoutMs, int *ret)
{
    return load() ? g_table.multi_poll(multi, extra, count, timeoutMs, ret) : CURLM_BAD_HANDLE;
}

CURLMcode multi_wakeup(CURLM *multi)
{
    return load() ? g_table.multi_wakeup(multi) : CURLM_BAD_HANDLE;
}

CURLMsg *multi_info_read(CURLM *multi, int *left)
{
    return load() ? g_table.multi_info_read(multi, left) : nullptr;
}

curl_slist *slist_append(curl_slist *list, const char *text)
{
    // Without the library the list comes back unchanged and the text is not added.
    return load() ? g_table.slist_append(list, text) : list;
}

void slist_free_all(curl_slist *list)
{
    if (list && load())
        g_table.slist_free_all(list);
}

// Both getters hand out the raw variadic pointers, which the header's templates call with whatever
// value type they are given.
SetoptFn setoptFunction()
{
    return load() ? g_table.easy_setopt : nullptr;
}

GetinfoFn getinfoFunction()
{
    return load() ? g_table.easy_getinfo : nullptr;
}

} // namespace CurlApi
