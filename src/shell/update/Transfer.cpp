/*
 * Fetches over HTTP with a libcurl easy handle that open() makes and that stays for the next
 * fetch. While curl_easy_perform blocks, libcurl calls the two functions below, which pass body
 * pieces and progress to the caller's request and turn its false into an abort.
 */
#include "shell/update/Transfer.h"

#include <curl/curl.h>

namespace {

constexpr long kStallSeconds = 30;

// libcurl takes a return other than the offered count as a write error, so 0 ends the transfer.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* request)
{
    return static_cast<Transfer::Request*>(request)->receive({bytes, count}) ? count : 0;
}

int reportProgress(void* request, curl_off_t total, curl_off_t bytes, curl_off_t, curl_off_t)
{
    return static_cast<Transfer::Request*>(request)->proceed(bytes, total) ? 0 : 1;
}

} // namespace

Transfer::Transfer() : handle_(nullptr, curl_easy_cleanup) {}

bool Transfer::open()
{
    if (!handle_)
        handle_.reset(curl_easy_init());
    return handle_ != nullptr;
}

bool Transfer::fetch(Request request)
{
    // The handle keeps its options between fetches, so those used here are all set again. The
    // pointers to `request` hold because the parameter outlives the blocking call.
    CURL* curl = handle_.get();
    if (!curl)
        return false;
    curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
    // The packages' address comes from the network, and must not lead to a file of the device.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, request.failOnErrorStatus ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request);
    return curl_easy_perform(curl) == CURLE_OK;
}
