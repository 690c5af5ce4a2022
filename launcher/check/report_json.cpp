#include <cstdio>

#include "check/report_output.h"
#include "check/wide_text.h"

namespace pathmoor::check {
namespace {

// Writes one JSON document by appending: objects and arrays open and close, and a comma goes
// before every member or element but the first.
class JsonWriter {
 public:
  JsonWriter& Open(char bracket) {
    Separate();
    out_ += bracket;
    first_ = true;
    return *this;
  }
  JsonWriter& Close(char bracket) {
    out_ += bracket;
    first_ = false;
    return *this;
  }
  JsonWriter& Key(std::string_view name) {
    Separate();
    String(name);
    out_ += ':';
    first_ = true;  // the value that follows takes no comma
    return *this;
  }
  JsonWriter& Value(std::string_view utf8) {
    Separate();
    String(utf8);
    return *this;
  }
  JsonWriter& Value(std::wstring_view text) { return Value(ToUtf8(text)); }
  JsonWriter& Value(const char* utf8) { return Value(std::string_view(utf8)); }
  JsonWriter& Value(const std::string& utf8) { return Value(std::string_view(utf8)); }
  JsonWriter& Value(const std::wstring& text) { return Value(std::wstring_view(text)); }
  JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
  JsonWriter& Number(std::uint64_t value) { return Raw(std::to_string(value)); }
  JsonWriter& Null() { return Raw("null"); }

  template <typename T>
  JsonWriter& Member(std::string_view name, const T& value) {
    Key(name);
    return Value(value);
  }

  std::string Take() { return std::move(out_); }

 private:
  JsonWriter& Raw(const std::string& text) {
    Separate();
    out_ += text;
    return *this;
  }
  void Separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  // A JSON string of UTF-8 text; bytes that are no UTF-8 (host paths may hold such) become
  // U+FFFD, so the output is always valid JSON.
  void String(std::string_view utf8) {
    const std::string text = ToUtf8(FromUtf8(utf8));
    out_ += '"';
    for (char c : text) {
      switch (c) {
        case '"':
          out_ += "\\\"";
          break;
        case '\\':
          out_ += "\\\\";
          break;
        case '\n':
          out_ += "\\n";
          break;
        case '\r':
          out_ += "\\r";
          break;
        case '\t':
          out_ += "\\t";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(c));
            out_ += hex;
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  std::string out_;
  bool first_ = true;
};

void WriteRead(JsonWriter& w, const ValueRead& r) {
  w.Open('{').Member("file", r.file).Member("section", r.section).Member("key", r.key).Member("value", r.value);
  w.Member("default", r.default_value).Key("found").Bool(r.found).Key("cut").Bool(r.cut).Key("line").Number(r.line);
  if (r.number) w.Key("number").Number(*r.number);
  w.Close('}');
}

void WriteStep(JsonWriter& w, const Step& s) {
  w.Open('{').Member("name", s.name).Key("ok").Bool(s.ok).Key("followed").Bool(s.followed);
  w.Member("summary", s.summary);
  w.Key("reads").Open('[');
  for (const ValueRead& r : s.reads) WriteRead(w, r);
  w.Close(']').Key("details").Open('[');
  for (const std::string& d : s.details) w.Value(d);
  w.Close(']').Close('}');
}

}  // namespace

std::string FormatReportJson(const PackageReport& report) {
  const Findings& f = report.findings;
  JsonWriter w;
  w.Open('{').Member("package", report.package).Key("control_file");
  if (report.control_source.empty()) {
    w.Null();
  } else {
    w.Value(report.control_source);
  }
  w.Key("exit_status").Number(static_cast<std::uint64_t>(f.ExitStatus()));
  w.Key("summary").Open('{');
  w.Key("errors").Number(static_cast<std::uint64_t>(f.Count(Severity::kError)));
  w.Key("warnings").Number(static_cast<std::uint64_t>(f.Count(Severity::kWarning)));
  w.Key("notes").Number(static_cast<std::uint64_t>(f.Count(Severity::kNote)));
  w.Close('}');

  w.Key("locales").Open('[');
  for (const LocaleMapping& m : report.locales) {
    w.Open('{').Member("language", m.language).Key("lcid").Number(m.lcid).Member("chosen", m.chosen).Key("folder");
    if (m.folder.empty()) {
      w.Null();
    } else {
      w.Value(m.folder);
    }
    w.Close('}');
  }
  w.Close(']');

  w.Key("package_steps").Open('[');
  for (const Step& s : report.package_steps) WriteStep(w, s);
  w.Close(']');

  w.Key("folders").Open('[');
  for (const FolderReport& r : report.folders) {
    w.Open('{').Member("folder", r.folder).Key("locales").Open('[');
    for (const std::string& l : r.locales) w.Value(l);
    w.Close(']').Key("chain_ok").Bool(r.chain_ok).Member("outcome", OutcomeCode(r.outcome));
    w.Member("outcome_text", r.outcome_text).Key("steps").Open('[');
    for (const Step& s : r.steps) WriteStep(w, s);
    w.Close(']').Close('}');
  }
  w.Close(']');

  w.Key("findings").Open('[');
  for (const Finding& x : f.all()) {
    w.Open('{').Member("severity", SeverityName(x.severity)).Member("code", x.code).Member("where", x.where);
    w.Member("message", x.message).Close('}');
  }
  w.Close(']').Close('}');
  return w.Take() + "\n";
}

}  // namespace pathmoor::check
