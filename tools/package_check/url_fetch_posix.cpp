// A small HTTP/1.0 client for http:// URLs, enough to fetch a control file from a server the
// vendor runs or tests with. https needs a TLS library, which the host tool does without:
// for an https URL the vendor fetches the file first and gives its path.
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "url_fetch.h"

namespace pathmoor::tools {
namespace {

constexpr int kTimeoutSeconds = 20;
constexpr int kMaxRedirects = 5;
constexpr std::uintmax_t kMaxHeaderBytes = 64 * 1024;

struct HttpUrl {
  std::string host;
  std::string port = "80";
  std::string path = "/";
};

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

bool ParseHttpUrl(const std::string& url, HttpUrl& out, std::string& error) {
  const std::string lower = Lower(url.substr(0, 8));
  if (lower.rfind("https://", 0) == 0) {
    error =
        "https needs a TLS client, which this tool does without on this system: fetch the file first (for "
        "example curl -fsSo Update.ini URL) and give its path";
    return false;
  }
  if (lower.rfind("http://", 0) != 0) {
    error = "only http:// URLs can be fetched here; give other control files as a local file";
    return false;
  }
  const std::string rest = url.substr(7);
  const size_t slash = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, slash);
  if (slash != std::string::npos) out.path = rest.substr(slash);
  if (!out.path.empty() && out.path[0] != '/') out.path = "/" + out.path;
  out.path = out.path.substr(0, out.path.find('#'));
  if (authority.find('@') != std::string::npos) {
    error = "URLs with user names are not supported";
    return false;
  }
  const size_t colon = authority.rfind(':');
  if (colon != std::string::npos && authority.find(']') == std::string::npos) {
    out.port = authority.substr(colon + 1);
    authority.resize(colon);
  }
  out.host = authority;
  if (out.host.empty() || out.port.empty() || out.port.find_first_not_of("0123456789") != std::string::npos) {
    error = "not a valid http URL";
    return false;
  }
  for (char c : out.path) {
    if (static_cast<unsigned char>(c) <= ' ') {
      error = "the URL holds spaces or control characters; write them as %20 and the like";
      return false;
    }
  }
  return true;
}

// Sends the request and reads the whole answer: at most the header limit plus `limit` bytes.
bool Exchange(const HttpUrl& url, std::uintmax_t limit, std::string& answer, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(url.host.c_str(), url.port.c_str(), &hints, &found) != 0 || found == nullptr) {
    error = "host " + url.host + " not found";
    return false;
  }
  int sock = -1;
  for (addrinfo* ai = found; ai != nullptr && sock < 0; ai = ai->ai_next) {
    sock = ::socket(ai->ai_family, ai->ai_socktype, ai->ai_protocol);
    if (sock < 0) continue;
    timeval timeout{kTimeoutSeconds, 0};
    // The send time-out also bounds connect.
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(sock, ai->ai_addr, ai->ai_addrlen) != 0) {
      ::close(sock);
      sock = -1;
    }
  }
  ::freeaddrinfo(found);
  if (sock < 0) {
    error = "cannot connect to " + url.host + ":" + url.port;
    return false;
  }
  const std::string request = "GET " + url.path + " HTTP/1.0\r\nHost: " + url.host +
                              "\r\nUser-Agent: package_check\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
  bool ok = ::send(sock, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
  char buffer[16384];
  while (ok) {
    const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
    if (n == 0) break;
    if (n < 0) {
      ok = false;
      break;
    }
    answer.append(buffer, static_cast<size_t>(n));
    if (answer.size() > kMaxHeaderBytes + limit) {
      ::close(sock);
      error = "the answer is larger than a control file can be";
      return false;
    }
  }
  ::close(sock);
  if (!ok) error = "the connection failed or timed out";
  return ok;
}

std::string HeaderValue(std::string_view head, const std::string& name) {
  const std::string lower = Lower(std::string(head));
  const size_t at = lower.find("\r\n" + name + ":");
  if (at == std::string::npos) return {};
  const size_t start = head.find_first_not_of(" \t", at + 3 + name.size());
  if (start == std::string_view::npos) return {};
  const size_t end = head.find("\r\n", start);
  return std::string(head.substr(start, end - start));
}

}  // namespace

check::FetchResult FetchUrl(const std::string& first_url, std::uintmax_t limit) {
  check::FetchResult result;
  std::string url = first_url;
  for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
    HttpUrl parsed;
    if (!ParseHttpUrl(url, parsed, result.error)) return result;
    std::string answer;
    if (!Exchange(parsed, limit, answer, result.error)) return result;
    const size_t head_end = answer.find("\r\n\r\n");
    if (answer.rfind("HTTP/", 0) != 0 || head_end == std::string::npos || answer.size() < 12) {
      result.error = "the server's answer is no HTTP response";
      return result;
    }
    const std::string_view head(answer.data(), head_end + 2);
    const int status = std::atoi(answer.c_str() + answer.find(' ') + 1);
    if (status >= 300 && status < 400) {
      const std::string location = HeaderValue(head, "location");
      if (location.empty()) break;
      url = location[0] == '/' ? "http://" + parsed.host + ":" + parsed.port + location : location;
      continue;
    }
    if (status != 200) {
      result.error = "the server answered " + std::to_string(status);
      return result;
    }
    if (!HeaderValue(head, "transfer-encoding").empty()) {
      result.error = "the server sent a transfer encoding this client does not read";
      return result;
    }
    result.bytes = answer.substr(head_end + 4);
    if (result.bytes.size() > limit) {
      result.error = "the file is larger than a control file can be";
      return result;
    }
    result.ok = true;
    return result;
  }
  result.error = "too many redirects";
  return result;
}

}  // namespace pathmoor::tools
