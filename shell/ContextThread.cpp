/*
 * Runs context creation on a separate pthread and brings the outcome back through a Job that lives
 * on the caller's stack. The join keeps that Job alive until the worker is done with it.
 */
#include "shell/ContextThread.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "shell/StartupFailure.h"

namespace qor::shell {

namespace {

constexpr std::size_t kStackBytes = 8 * 1024 * 1024;

struct Job {
    std::optional<context::ApplicationContext> context;
    std::string failure;
};

// Thread entry point. An exception leaving it would terminate the process, so its message is kept
// in the Job instead.
void* buildContext(void* data) {
    auto* job = static_cast<Job*>(data);
    try {
        job->context = context::buildApplicationContext();
    } catch (const std::exception& error) {
        job->failure = error.what();
    }
    return nullptr;
}

}  // namespace

context::ApplicationContext buildContextOnWorker() {
    Job job;
    pthread_attr_t attributes;
    pthread_t thread;
    if (pthread_attr_init(&attributes) != 0 || pthread_attr_setstacksize(&attributes, kStackBytes) != 0 ||
        pthread_create(&thread, &attributes, buildContext, &job) != 0) {
        throw StartupFailure("unable to create thread with 8MiB stack");
    }
    pthread_attr_destroy(&attributes);
    pthread_setname_np(thread, "qor-context");
    pthread_join(thread, nullptr);
    // The empty context marks the failure, not the message, which may itself be empty.
    if (!job.context) {
        std::fprintf(stderr, "the generated application context failed during creation: %s\n", job.failure.c_str());
        std::exit(kStartupFailureStatus);
    }
    return std::move(*job.context);
}

}  // namespace qor::shell
