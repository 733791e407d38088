#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace velmo::test {

/// The one Qt application object of a test process. Qt keeps some of its state once per process and loses it to a
/// second application object: the accessible items of the windows, and the animation timer, which then crashes. So
/// the application is made before the process's first test and ends after its last, whether ctest runs one test in
/// the process or the binary runs them all. Register it once per binary, from a namespace-scope inline variable:
///
///     inline testing::Environment* const qtOfTheProcess = AddQtApplication<QGuiApplication>("test-render");
template <class Application>
class QtApplicationOfTheProcess : public testing::Environment {
public:
    /// `name` is the program's, which Qt also takes for the application's. `prepare` runs just before the
    /// application is made, for the settings that Qt takes only then.
    QtApplicationOfTheProcess(std::string name, std::function<void()> prepare)
        : name_(std::move(name))
        , prepare_(std::move(prepare))
    {
    }

    void SetUp() override
    {
        if (prepare_)
            prepare_();
        application_.emplace(argc_, arguments_);
    }

    void TearDown() override { application_.reset(); }

private:
    std::string name_;
    std::function<void()> prepare_;
    char* arguments_[2] = {name_.data(), nullptr};
    int argc_ = 1;
    std::optional<Application> application_;
};

template <class Application>
testing::Environment* AddQtApplication(std::string name, std::function<void()> prepare = {})
{
    return testing::AddGlobalTestEnvironment(
        new QtApplicationOfTheProcess<Application>(std::move(name), std::move(prepare)));
}

} // namespace velmo::test
