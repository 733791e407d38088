/*
 * Records who wrote and who heard each chat line, and checks the records against each other. Write
 * files an intent under a new text, and Hear looks it up again, so a line must be written here
 * before it is heard. The host's list is the yardstick for what the others should have heard.
 * CheckOrder allows for stays that missed the end, while CheckComplete is for those that were
 * there throughout.
 */
#include "soak/scenario/ledger.h"

#include <ranges>

namespace velmo::test {

void Ledger::Note(std::string_view who, std::string_view what)
{
    story.push_back(Format("{:8.3f} {} {}", simulation_.clock->Elapsed(), who, what));
}

Stay& Ledger::BeginStay(std::string userId, bool hosts)
{
    Note(userId, hosts ? "hosts" : "enters");
    // Hear keeps the address of a host's stay in the intents, so a stay must not move while the
    // ledger is in use.
    return stays_.emplace_back(Stay{std::move(userId), hosts});
}

std::string Ledger::Write(Stay& stay, const std::string& recipientId)
{
    // The text doubles as the key of its intent. With three intents filed the next is "line-3";
    // Withdraw leaves the intent in place, so a number is not used twice.
    std::string text = Format("line-{}", intents_.size());
    intents_[text] = {stay.userId, recipientId};
    stay.written.push_back(text);
    Note(stay.userId, Format("writes {} to {}", text, recipientId.empty() ? "everyone" : recipientId));
    return text;
}

void Ledger::Withdraw(Stay& stay, const std::string& text)
{
    // The line no longer counts as written, so CheckComplete does not expect it to have reached
    // the host.
    std::erase(stay.written, text);
    Note(stay.userId, "keeps " + text);
}

void Ledger::Hear(Stay& stay, const MessageInfo& line)
{
    ++linesHeard;
    Note(stay.userId, "hears " + line.Message.value());
    stay.heard.push_back(line);
    // Marks the line as having reached this host. CheckOrder and CheckComplete rely on the mark.
    if (stay.hosts)
        intents_.at(*line.Message).host = &stay;
}

std::vector<std::string> Ledger::TextsFor(const Stay& stay, const std::string& userId) const
{
    std::vector<std::string> texts;
    for (const MessageInfo& line : stay.heard) {
        if (intents_.at(*line.Message).IsFor(userId))
            texts.push_back(*line.Message);
    }
    return texts;
}

void Ledger::CheckOrder() const
{
    for (const Stay& stay : stays_) {
        const std::vector<std::string> heard = TextsFor(stay, stay.userId);
        // TextsFor drops lines that are not for this user, so a shorter list means that one of
        // those was heard.
        if (heard.size() != stay.heard.size())
            throw std::runtime_error(stay.userId + " heard a private line of two others");
        if (heard.empty())
            continue;

        std::vector<std::string> own = heard;
        std::erase_if(own, [&](const std::string& text) { return std::ranges::count(stay.written, text) == 0; });
        // The user's own lines must be the first ones it wrote, in order. After writing line-0,
        // line-2 and line-5, hearing line-0 and line-2 passes; line-0 and line-5 fails, as does
        // line-0 twice.
        if (!std::ranges::equal(own, stay.written | std::views::take(own.size())))
            throw std::runtime_error(stay.userId + " got its own lines back out of order, or not once each");

        // The first line heard tells which host to compare with. If no host heard it, nothing was
        // due and the check below throws.
        const Stay* host = intents_.at(heard.front()).host;
        const std::vector<std::string> due = host ? TextsFor(*host, stay.userId) : std::vector<std::string>();
        // What was heard must be a beginning of what was due. With line-0, line-1 and line-2 due,
        // hearing the first two passes, but line-0 and line-2 is reported as line-2 in place of
        // line-1.
        if (const auto [wrong, instead] = std::ranges::mismatch(heard, due); wrong != heard.end()) {
            throw std::runtime_error(
                Format("{} heard {} in place of {}", stay.userId, *wrong, instead == due.end() ? "nothing" : *instead));
        }
    }
}

void Ledger::CheckComplete(const Stay& stay, const Stay& host) const
{
    // Here the lists must be equal, so a line missing at the end counts too.
    if (TextsFor(stay, stay.userId) != TextsFor(host, stay.userId))
        throw std::runtime_error(stay.userId + " stayed but missed a line");
    for (const std::string& text : stay.written) {
        if (intents_.at(text).host != &host)
            throw std::runtime_error(Format("{} stayed, but {} never reached the host", stay.userId, text));
    }
}

void Ledger::CheckExitNotices() const
{
    std::vector<std::string> sent;
    for (const JsonRecord& notice : simulation_.web->Notices("exit.php"))
        sent.push_back(notice.Get<std::string>("chat"));
    for (const Stay* stay : awaitedNotices_) {
        // Rebuilds the log as the notice should hold it: one "nick name:text" per line, or a fixed
        // text when nothing was heard.
        std::string log = stay->heard.empty() ? "チャットなし" : "";
        for (const MessageInfo& line : stay->heard)
            log += Format("{}:{}\n", line.SenderNickName.value_or(""), *line.Message);
        const auto notice = std::ranges::find(sent, log);
        if (notice == sent.end())
            throw std::runtime_error("no exit notice holds the log that begins " + log.substr(0, log.find('\n')));
        // Each notice answers for one stay. Two stays with the same log need two notices.
        sent.erase(notice);
    }
}

} // namespace velmo::test
