// The checker's URL test against the platform's PathIsURLW, which decides whether the
// launcher downloads a control file at all.
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include "check/url_form.h"
#include "check/wide_text.h"

namespace pathmoor::check {
namespace {

TEST(UrlFormAgreement, SchemeMatchesPathIsUrlW) {
  for (const wchar_t* text : {L"https://h/x.ini", L"http://h", L"HTTPS://h/x", L"ftp://h/x", L"file:///C:/x",
                              L"C:\\x\\y.ini", L"abc:def", L"xx:yy", L"://h", L"h/x.ini", L"https:x", L"http//h",
                              L" https://h", L"1ab://x", L"a_b://x", L"", L"h+t.p://x", L"\\\\server\\share\\a.ini"}) {
    EXPECT_EQ(!UrlScheme(text).empty(), ::PathIsURLW(text) != FALSE) << ToUtf8(text);
  }
}

}  // namespace
}  // namespace pathmoor::check
