// The small conversions the checker's findings rest on: URL scheme and host, and the UTF-8
// of reports.
#include <gtest/gtest.h>

#include "check/url_form.h"
#include "check/wide_text.h"

namespace pathmoor::check {
namespace {

TEST(UrlForm, SchemeAsThePlatformRecognisesAUrl) {
  // Mirrors PathIsURLW as measured (the Windows tests compare the two directly).
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"https://h/x.ini", L"https"},
      {L"HTTP://h", L"http"},
      {L"ftp://h/x", L"ftp"},
      {L"abc:def", L"abc"},
      {L"h+t.p://x", L"h+t.p"},
      {L"1ab://x", L"1ab"},
      {L"C:\\x\\y.ini", L""},
      {L"h/x.ini", L""},
      {L"://h", L""},
      {L" https://h", L""},
      {L"a_b://x", L""},
      {L"", L""},
      {L"https", L""},
  };
  for (const auto& [text, scheme] : cases) EXPECT_EQ(UrlScheme(text), scheme) << ToUtf8(text);
}

TEST(UrlForm, HostsNoUserReaches) {
  const struct {
    const wchar_t* url;
    const wchar_t* host;
    bool unreachable;
  } cases[] = {
      {L"https://updates.example.com/x.ini", L"updates.example.com", true},
      {L"https://user@Example.ORG:8443/x", L"example.org", true},
      {L"http://127.0.0.1:47831/ctl/Update.ini", L"127.0.0.1", true},
      {L"https://dl.vendor.test/a.exe", L"dl.vendor.test", true},
      {L"https://localhost./a", L"localhost", true},
      {L"https://updates.korva-print.com/x.ini", L"updates.korva-print.com", false},
      {L"https://notexample.com/x", L"notexample.com", false},
      {L"https://example.com.vendor.net/x", L"example.com.vendor.net", false},
      {L"mailto:x@example.com", L"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UrlHost(c.url), c.host) << ToUtf8(c.url);
    EXPECT_EQ(!UnreachableHostReason(UrlHost(c.url)).empty(), c.unreachable) << ToUtf8(c.url);
  }
}

TEST(WideText, Utf8BothWaysWithReplacementForWhatIsNoText) {
  const std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};  // U+1F600 as UTF-16
  EXPECT_EQ(ToUtf8(L"S\u00E9rie \u0259" + pair), "S\xC3\xA9rie \xC9\x99\xF0\x9F\x98\x80");
  EXPECT_EQ(FromUtf8("S\xC3\xA9rie \xF0\x9F\x98\x80"), L"S\u00E9rie " + pair);
  EXPECT_EQ(ToUtf8(std::wstring(1, static_cast<wchar_t>(0xDC00))), "\xEF\xBF\xBD");
  for (const char* broken : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "\x80"}) {
    EXPECT_EQ(FromUtf8(broken).substr(0, 1), std::wstring(1, static_cast<wchar_t>(0xFFFD))) << broken;
  }
  EXPECT_EQ(Printable(L"a\nb\tc\x01\\"), "a\\nb\\tc\\x01\\");
}

}  // namespace
}  // namespace pathmoor::check
