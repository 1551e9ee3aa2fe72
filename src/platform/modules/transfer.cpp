/*
 * Carries one WebRequest through a libcurl handle and gathers the answer in reply_. The
 * constructor sets up the whole handle, or leaves none when the request is unfit. While the
 * transfer runs, libcurl calls the three static functions with this object as their context, and
 * progress() can be asked for news of the upload. finish() takes libcurl's verdict and gives the
 * reply away. The handle keeps pointers to this object and its request, so both must stay in place
 * until the transfer is over.
 */
#include "platform/modules/transfer.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/disk.hpp"

namespace platform::detail {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, which a plain char can have.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// A line break inside a name or value would end the header early and turn the rest into a header
// of its own.
bool eachOnOneLine(const Headers& headers) {
    return std::ranges::all_of(headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") == std::string::npos;
    });
}

// Whatever would tell another host about the player stays with the host that it was meant for.
bool mayBeRedirected(const WebRequest& request) {
    const auto isCookie = [](const auto& header) { return lowerCase(header.first) == "cookie"; };
    // When this is false, a redirection is not followed and comes back as the reply itself.
    return request.body.empty() && std::ranges::none_of(request.headers, isCookie);
}

// A proxy cannot reach a server on this machine, and must not see the password that is meant for one.
std::string hostsWithoutProxy() {
    const char* users = std::getenv("no_proxy");
    if (!users) users = std::getenv("NO_PROXY");
    // The option set from this replaces what libcurl would read from the environment, so the
    // user's own list has to be joined on.
    return std::string("localhost,127.0.0.0/8,::1,") + (users ? users : "");
}

}  // namespace

Transfer::Transfer(WebRequest request) : request_(std::move(request)) {
    if (!isWebAddress(request_.url) || !eachOnOneLine(request_.headers)) return;
    easy_.reset(curl_easy_init());
    if (!easy_) return;
    setRoute();
    setMethod();
    setHeaders();
    setReceivers();
}

// The first call reports Began, later ones only a changed count. If the count stands at 0, 0, 4096
// and 4096 over four calls, they give Began, nothing, Progress with 4096, and nothing.
std::optional<WebEvent> Transfer::progress() {
    if (!request_.progress || !easy_) return std::nullopt;
    if (!reportedBytes_) {
        reportedBytes_ = 0;
        return WebEvent{.phase = WebEvent::Phase::Began};
    }
    if (bytesSent() == *reportedBytes_) return std::nullopt;
    reportedBytes_ = bytesSent();
    return WebEvent{.phase = WebEvent::Phase::Progress, .bytesSent = *reportedBytes_};
}

WebEvent Transfer::finish(CURLcode result) {
    // A transfer that broke off drops whatever had arrived. A status such as 404 is no failure to
    // libcurl here, and goes on below with its body.
    if (result != CURLE_OK) return {.error = true};

    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    reply_.bytesSent = bytesSent();
    // Only a reply that is ok may replace the file; an error page leaves the old one alone.
    if (reply_.ok() && !request_.downloadPath.empty()) {
        reply_.error = !replaceFile(request_.downloadPath, reply_.body);
    }
    // Moves the reply out, so finish() is good for one call.
    return std::move(reply_);
}

void Transfer::setRoute() {
    curl_easy_setopt(handle(), CURLOPT_URL, request_.url.c_str());
    // Keeps libcurl from folding /./ and /../ in the address before it is sent.
    curl_easy_setopt(handle(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, mayBeRedirected(request_) ? 1L : 0L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle(), CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    // Keeps libcurl from using signals for its time limits, which would disturb a program with
    // several threads.
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name look-up, on the game's thread.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::setMethod() {
    if (request_.method == Method::Get) return;
    // Makes the request a POST. libcurl does not copy these bytes, so request_.body must not
    // change while the transfer runs. The size is given apart because a body may hold zero bytes.
    curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, request_.body.data());
    curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    if (request_.method == Method::Put) curl_easy_setopt(handle(), CURLOPT_CUSTOMREQUEST, "PUT");
}

void Transfer::setHeaders() {
    const auto add = [this](const std::string& line) {
        // Appending may return a new head, so the owner lets go of the list and takes back what is
        // returned.
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    };
    add("Expect:");  // saves an upload the round trip of asking for leave
    for (const auto& [name, value] : request_.headers) add(name + ": " + value);
    // The list is not copied either; headers_ has to outlive the transfer.
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
}

void Transfer::setReceivers() {
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Transfer::receiveBody);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle(), CURLOPT_HEADERFUNCTION, &Transfer::receiveHeader);
    curl_easy_setopt(handle(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle(), CURLOPT_PREREQFUNCTION, &Transfer::beforeSending);
    curl_easy_setopt(handle(), CURLOPT_PREREQDATA, this);
}

std::size_t Transfer::bytesSent() const {
    curl_off_t bytes = 0;
    curl_easy_getinfo(handle(), CURLINFO_SIZE_UPLOAD_T, &bytes);
    return static_cast<std::size_t>(bytes);
}

std::size_t Transfer::receiveBody(char* data, std::size_t size, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->reply_.body;
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit. The error ends the
    // transfer, and finish() then reports a failure.
    if (body.size() + bytes > kMaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, bytes);
    return bytes;
}

std::size_t Transfer::receiveHeader(char* data, std::size_t size, std::size_t count, void* self) {
    constexpr std::size_t kMaxHeaders = 100;
    Headers& headers = static_cast<Transfer*>(self)->reply_.headers;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A status line answers the request last sent, which lets beforeSending() pass the next
        // one.
        static_cast<Transfer*>(self)->awaitingReply_ = false;
        headers.clear();  // those were a redirection's
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, as a value may hold more: "Content-Type: text/html" is kept
        // as content-type and text/html. The blank line that ends the headers has no colon and is
        // passed over.
        headers.emplace_back(lowerCase(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    // libcurl takes any count other than the line's own size as a failure. 100 headers pass, and
    // one more ends the transfer.
    return headers.size() > kMaxHeaders ? CURL_WRITEFUNC_ERROR : line.size();
}

// libcurl sends a request again, on another connection, when the one that it reused dies before the reply.
// The server may have acted on it all the same, so only a redirection, which has been answered, is sent anew.
int Transfer::beforeSending(void* self, char* /*ip*/, char* /*localIp*/, int /*port*/, int /*localPort*/) {
    bool& awaiting = static_cast<Transfer*>(self)->awaitingReply_;
    // The flag is false before the first sending and again after a status line, so those go ahead.
    // A second sending with no status line between finds it true and is stopped.
    if (std::exchange(awaiting, true)) return CURL_PREREQFUNC_ABORT;
    return CURL_PREREQFUNC_OK;
}

}  // namespace platform::detail
