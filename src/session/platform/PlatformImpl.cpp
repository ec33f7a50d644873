/*
 * Passes the game's calls on to the bound host and converts what the host cannot take as it is:
 * account data is filled into addresses, and areas in design points become screen pixels. Answers
 * are converted too, such as the account id from text to a number. The host is looked up on each
 * call, so a new binding takes effect at once. getDataByCurl goes past the host and fetches
 * through libcurl on the calling thread.
 */
#include "session/platform/PlatformImpl.h"

#include "session/SessionPresenter.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

constexpr int kLoginTypeCount = 3;
constexpr long kHttpTimeoutSeconds = 5;

void replaceFirst(std::string& text, std::string_view placeholder, const std::string& value)
{
    if (const std::size_t position = text.find(placeholder); position != std::string::npos)
        text.replace(position, placeholder.size(), value);
}

std::size_t appendTo(char* piece, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(piece, size * count);
    // libcurl aborts the transfer if this differs from the number of bytes it offered.
    return size * count;
}

} // namespace

PlatformImpl& PlatformImpl::getInstance()
{
    static PlatformImpl instance;
    return instance;
}

std::uint64_t PlatformImpl::accountId()
{
    // Text that does not start with a number, such as an empty id, gives 0.
    return std::strtoull(getQevID().c_str(), nullptr, 10);
}

int PlatformImpl::getLoginType()
{
    const int type = host().loginType();
    return type >= 1 && type <= kLoginTypeCount ? type : 0;
}

void PlatformImpl::openURL(const std::string& address)
{
    if (!address.empty())
        host().openURL(fillPlaceholders(address));
}

void PlatformImpl::openWebView(const std::string& address, const engine::Rect& area)
{
    if (address.empty())
        return;
    const SessionPresenter::ScreenFit fit = SessionPresenter::current().screenFit();
    // The origin shifts the position but not the size. With an origin of 10 and a scale of 2, a
    // left edge at 110 becomes pixel 200, and a width of 50 becomes 100. The casts cut fractions
    // off.
    host().openWebView(fillPlaceholders(address), {static_cast<int>((area.left() - fit.visibleOriginX) * fit.scaleX),
                                                   static_cast<int>((area.bottom() - fit.visibleOriginY) * fit.scaleY),
                                                   static_cast<int>(area.size.width * fit.scaleX),
                                                   static_cast<int>(area.size.height * fit.scaleY)});
}

// The result can carry the access key, so it must not be logged. An address without placeholders
// comes back unchanged.
std::string PlatformImpl::fillPlaceholders(std::string address)
{
    replaceFirst(address, "{gid}", getQevID());
    replaceFirst(address, "{signed_key}", getAccessKey());
    return address;
}

void PlatformImpl::showLocalNotification(const std::string& text, int delaySeconds, int id)
{
    host().showLocalNotification(text, delaySeconds, id);
}

void PlatformImpl::resetSession(bool confirmed)
{
    if (confirmed)
        host().resetSession();
}

std::string PlatformImpl::getDataByCurl(const std::string& url)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {};
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &appendTo);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kHttpTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, kHttpTimeoutSeconds);
    // Keeps libcurl from using signals for its timeouts, which would be a hazard in a program with
    // several threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // An error page is not the document that was asked for.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    // A transfer that breaks off may have left part of the document in body; that part is not
    // returned.
    return curl_easy_perform(curl.get()) == CURLE_OK ? body : std::string();
}
