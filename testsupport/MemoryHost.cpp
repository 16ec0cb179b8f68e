/*
 * Feeds in-memory files to the assembler line by line through a fixed include stack indexed by
 * s.IncludeDepth, each level pointing into files_ with a read offset. RestartSource must run first
 * to put the main file on level 0; OpenInclude pushes a level and CloseInclude pops one.
 */
#include "MemoryHost.h"

#include "AsmError.h"
#include "Messages.h"

namespace zoviv {

void MemoryHost::AddFile(const std::string& name, std::string text) { files_[name] = std::move(text); }

bool MemoryHost::ReadLine(TAsmState& s) {
  Entry& e = stack_[s.IncludeDepth];
  // A missing main file leaves text null, so reading just ends.
  if (!e.text || e.offset >= e.text->size()) return false;
  const std::string& t = *e.text;
  std::size_t end = t.find_first_of("\r\n", e.offset);
  if (end == std::string::npos) end = t.size();
  s.Line.assign(t, e.offset, end - e.offset);
  e.offset = end;
  // The line end is skipped after the line is taken: "a\r\nb" yields "a" with the offset moving
  // from 1 to 3, then "b", then false.
  if (e.offset < t.size()) {
    const bool crlf = t[e.offset] == '\r' && e.offset + 1 < t.size() && t[e.offset + 1] == '\n';
    e.offset += crlf ? 2 : 1;
  }
  return true;
}

TTextAhead MemoryHost::TextAhead(const TAsmState& s) const {
  const Entry& e = stack_[s.IncludeDepth];
  if (!e.text) return {};
  return {std::string_view(*e.text).substr(e.offset), e.offset};
}

void MemoryHost::RestartSource(TAsmState& s) {
  for (Entry& e : stack_) e = Entry{};
  stack_[0].name = main_;
  const auto it = files_.find(main_);
  stack_[0].text = it == files_.end() ? nullptr : &it->second;
  s.IncludeDepth = 0;
}

bool MemoryHost::OpenInclude(TAsmState& s, std::string_view name, int lineNo) {
  // Levels run from 0 to 7, so an include from level 7 is refused with an error; an unknown name
  // returns false without one.
  if (s.IncludeDepth + 1 >= kStackSize) {
    SetError(s, msg::IncludeZuTief);
    return false;
  }
  name = UnquotedName(name);
  auto it = files_.find(name);
  // std::map nodes stay in place on insertion, so text pointers held by other levels remain valid.
  if (it == files_.end() && !anyInclude_.empty()) it = files_.emplace(std::string(name), anyInclude_).first;
  if (it == files_.end()) return false;
  // Kept on the including level, so CloseInclude returns the line after the include.
  stack_[s.IncludeDepth].resumeLine = lineNo + 1;
  Entry& e = stack_[++s.IncludeDepth];
  e = Entry{std::string(name), &it->second, 0, 0};
  return true;
}

int MemoryHost::CloseInclude(TAsmState& s) {
  stack_[s.IncludeDepth] = Entry{};
  --s.IncludeDepth;
  return stack_[s.IncludeDepth].resumeLine;
}

void RunBothPasses(AsmRun& run) {
  run.state.Host = &run.host;
  // Host must be set before pass 1; && skips pass 2 when pass 1 fails.
  run.ok = Pass1(run.state) && Pass2(run.state, true, true);
}

}  // namespace zoviv
