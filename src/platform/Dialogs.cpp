/*
 * Holds the program's single DialogService, created as QtDialogs on first use, and lets it be
 * replaced.
 */
#include "platform/Dialogs.h"

#include "platform/QtDialogs.h"

namespace {
std::unique_ptr<DialogService>& current() {
    static std::unique_ptr<DialogService> service = std::make_unique<QtDialogs>();
    return service;
}
} // namespace

namespace Dialogs {

DialogService& service() {
    return *current();
}

std::unique_ptr<DialogService> install(std::unique_ptr<DialogService> service) {
    // The caller receives and owns the replaced service and can reinstall it later.
    std::swap(current(), service);
    return service;
}

} // namespace Dialogs
