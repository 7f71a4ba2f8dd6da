#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillimer {

const char* const kUsage = "usage: quillimer-cli [--trace] [--probabilities] MAP.fld [STEP ...]";

namespace {

// The switches that may come before the map, each setting one flag.
struct Switch {
  std::string_view name;
  bool PlayOptions::*flag;
};
constexpr std::array<Switch, 2> kSwitches{{
    {"--trace", &PlayOptions::trace},
    {"--probabilities", &PlayOptions::probabilities},
}};

const Switch* FindSwitch(std::string_view text) {
  const auto found = std::find_if(kSwitches.begin(), kSwitches.end(), [text](const Switch& s) { return s.name == text; });
  return found == kSwitches.end() ? nullptr : &*found;
}

// "-" alone is a file name; anything else that starts with it is meant as an option.
bool LooksLikeOption(std::string_view text) { return text.size() > 1 && text.front() == '-'; }

CommandLine Refusal(std::string reason) { return {std::nullopt, std::move(reason) + "; " + kUsage}; }

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  PlayOptions options;
  std::size_t next = 0;
  for (; next < args.size() && LooksLikeOption(args[next]); ++next) {
    const std::string& text = args[next];
    if (text == "--") {
      ++next;
      break;
    }
    const Switch* found = FindSwitch(text);
    if (!found) return Refusal("unknown option '" + text + "'");
    if (options.*found->flag) return Refusal("option " + text + " is given twice");
    options.*found->flag = true;
  }
  if (next == args.size()) return {std::nullopt, kUsage};
  options.map = args[next++];
  for (; next < args.size(); ++next) {
    // Without this a switch after the map would be called an unknown step.
    if (FindSwitch(args[next])) return Refusal("option " + args[next] + " goes before the map");
    options.steps.push_back(args[next]);
  }
  return {std::move(options), ""};
}

}  // namespace quillimer
