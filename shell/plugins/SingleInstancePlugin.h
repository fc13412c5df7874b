#pragma once

#include <functional>
#include <memory>

#include "shell/app/Plugin.h"
#include "shell/services/SingleInstance.h"

namespace qor::shell {

// Keeps one running instance: a later launch hands its working directory and
// arguments over and ends; the running one gets them through the callback.
class SingleInstancePlugin : public Plugin {
public:
    using SecondLaunch = std::function<void(Application& app, Launch launch)>;

    explicit SingleInstancePlugin(SecondLaunch onSecondLaunch);

    std::string name() const override { return "single-instance"; }
    void initialize(Application& app) override;
    void shutdown() override;

private:
    SecondLaunch onSecondLaunch_;
    std::unique_ptr<SingleInstanceListener> listener_;
};

}  // namespace qor::shell
