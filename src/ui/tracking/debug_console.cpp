/*
 * Copies the world's log lines into a capped list by putting its own writer in front of the former
 * one, and redraws the label from that list at most once a frame.
 */
#include "ui/tracking/debug_console.h"

#include "core/game/velmo_game_manager.h"

namespace velmo {

namespace {

constexpr std::size_t MaxLines = 100;

} // namespace

void DebugConsole::OnCreate()
{
    if (!VelmoGameManager::Instance()->Config().DebugMode())
        return;
    formerWriter_ = std::exchange(GetWorld().log.write, [this](log::Level level, std::string_view line) {
        Keep(level, line);
        formerWriter_(level, line);
    });
    clearButton->onClick.Subscribe(this, [this] {
        kept_.clear();
        changed_ = true;
    });
}

void DebugConsole::Keep(log::Level level, std::string_view line)
{
    constexpr std::array marks{"", "[警告] ", "[エラー] "};
    kept_.push_back(Format("{}{}\n", marks.at(static_cast<std::size_t>(level)), line));
    if (kept_.size() > MaxLines)
        kept_.pop_front();
    changed_ = true;
}

void DebugConsole::LateUpdate()
{
    // While the label is hidden the exchange is not reached, so `changed_` stays set and the lines
    // are drawn once it is shown.
    if (!lines->Object().IsShown() || !std::exchange(changed_, false))
        return;
    lines->text.clear();
    for (const std::string& line : kept_)
        lines->text += line;
}

void DebugConsole::OnDestroy()
{
    // Empty unless `OnCreate` took over the log.
    if (formerWriter_)
        GetWorld().log.write = std::move(formerWriter_);
}

} // namespace velmo
