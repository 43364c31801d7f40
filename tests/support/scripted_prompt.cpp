// The scripted prompt: answers from queues, every shown text kept in order.
#include "support/scripted_prompt.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace velder {

namespace {

// Indexed by ShownKind, for the failure messages.
constexpr const char *kKindNames[] = {"inform", "warn",       "error",        "ask",
                                      "input",  "chooseFile", "chooseFolder", "outOfDate"};

// Keeps its record up to date; the record outlives it so tests can read it after.
class ScriptedProgress : public Progress {
public:
    explicit ScriptedProgress(std::shared_ptr<ProgressRecord> record) : record_(std::move(record))
    {}
    ~ScriptedProgress() override { record_->closed = true; }

    void setMaximum(int maximum) override { record_->maximum = maximum; }
    void step() override { ++record_->steps; }
    void setLabel(const QString &text) override { record_->labels.append(text); }

private:
    std::shared_ptr<ProgressRecord> record_;
};

} // namespace

ScriptedPrompt::~ScriptedPrompt()
{
    const auto unused = answers_.size() + inputs_.size() + files_.size() + folders_.size();
    if (unused != 0)
        ADD_FAILURE() << "ScriptedPrompt: " << unused << " scripted answer(s) never asked for ("
                      << answers_.size() << " answers, " << inputs_.size() << " inputs, "
                      << files_.size() << " files, " << folders_.size() << " folders)";
}

void ScriptedPrompt::queueAnswer(Answer answer)
{
    answers_.push_back(answer);
}

void ScriptedPrompt::queueInput(std::optional<QString> text)
{
    inputs_.push_back(std::move(text));
}

void ScriptedPrompt::queueFile(std::optional<QString> path)
{
    files_.push_back(std::move(path));
}

void ScriptedPrompt::queueFolder(std::optional<QString> path)
{
    folders_.push_back(std::move(path));
}

QStringList ScriptedPrompt::texts() const
{
    QStringList result;
    for (const Shown &entry : shown_)
        result.append(entry.text);
    return result;
}

int ScriptedPrompt::count(ShownKind kind) const
{
    return static_cast<int>(std::count_if(
        shown_.begin(), shown_.end(), [kind](const Shown &entry) { return entry.kind == kind; }));
}

QStringList ScriptedPrompt::questionsNotDefaultingToNo() const
{
    QStringList result;
    for (const Shown &entry : shown_)
        if (entry.kind == ShownKind::Ask && entry.defaultAnswer != Answer::No &&
            entry.defaultAnswer != Answer::Cancel)
            result.append(entry.text);
    return result;
}

std::optional<Answer> ScriptedPrompt::defaultAnswerOf(const QString &text) const
{
    for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry)
        if (entry->kind == ShownKind::Ask && entry->text == text)
            return entry->defaultAnswer;
    return std::nullopt;
}

void ScriptedPrompt::show(ShownKind kind, const QString &text, const QString &caption)
{
    shown_.push_back({kind, text, caption, std::nullopt, std::nullopt, std::nullopt});
    if (whileShown_) {
        const Shown shown = shown_.back(); // the hook may show more
        whileShown_(shown);
    }
}

void ScriptedPrompt::inform(const QString &text, const QString &caption)
{
    show(ShownKind::Inform, text, caption);
}

void ScriptedPrompt::warn(const QString &text, const QString &caption)
{
    show(ShownKind::Warn, text, caption);
}

void ScriptedPrompt::error(const QString &text, const QString &caption)
{
    show(ShownKind::Error, text, caption);
}

void ScriptedPrompt::screenOutOfDate(const QString &text)
{
    shown_.push_back({ShownKind::OutOfDate, text, {}, std::nullopt, std::nullopt, std::nullopt});
}

Answer ScriptedPrompt::ask(const QString &text, QuestionKind kind, Buttons buttons,
                           const QString &caption, std::optional<Answer> defaultAnswer)
{
    shown_.push_back({ShownKind::Ask, text, caption, buttons, kind, defaultAnswer});
    if (answers_.empty()) {
        ADD_FAILURE() << "ScriptedPrompt: no answer scripted for the question \""
                      << text.toStdString() << "\"";
        return Answer::Cancel;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompt::takeText(std::deque<std::optional<QString>> &queue,
                                                ShownKind kind, const QString &text,
                                                const QString &caption)
{
    shown_.push_back({kind, text, caption, std::nullopt, std::nullopt, std::nullopt});
    if (queue.empty()) {
        ADD_FAILURE() << "ScriptedPrompt: no " << kKindNames[static_cast<int>(kind)]
                      << " answer scripted for \"" << text.toStdString() << "\"";
        return std::nullopt;
    }
    std::optional<QString> answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompt::inputText(const QString &caption, const QString &label,
                                                 const QString &, bool masked)
{
    const auto typed = takeText(inputs_, ShownKind::Input, label, caption);
    shown_.back().masked = masked;
    return typed;
}

std::optional<QString> ScriptedPrompt::chooseFile(const QString &caption, const QString &folder,
                                                  const QString &filter, bool)
{
    std::optional<QString> path = takeText(files_, ShownKind::ChooseFile, caption, caption);
    shown_.back().folder = folder;
    shown_.back().filter = filter;
    return path;
}

std::optional<QString> ScriptedPrompt::chooseFolder(const QString &caption, const QString &)
{
    return takeText(folders_, ShownKind::ChooseFolder, caption, caption);
}

std::unique_ptr<Progress> ScriptedPrompt::progress(const QString &label)
{
    auto record = std::make_shared<ProgressRecord>();
    if (!label.isEmpty())
        record->labels.append(label);
    progresses_.push_back(record);
    return std::make_unique<ScriptedProgress>(record);
}

} // namespace velder
