/*
 * Keeps a static, ordered list of picture receivers, one per owner object. attach watches each
 * owner's destruction so that its entry is detached automatically, and detach emits detached()
 * after removing the entry.
 */
#include "editor/CrosswordBackground.h"

#include <vector>

namespace {

struct Entry {
    QObject* owner; // only compared: the entry goes when the owner is destroyed
    QMetaObject::Connection watch;
    CrosswordBackground::Receiver receiver;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

} // namespace

CrosswordBackground& CrosswordBackground::notifier() {
    static CrosswordBackground* instance = new CrosswordBackground; // lives as long as the program
    return *instance;
}

void CrosswordBackground::attach(QObject* owner, Receiver receiver) {
    // A null owner or an empty receiver is ignored.
    if (!owner || !receiver)
        return;
    for (Entry& entry : entries()) {
        if (entry.owner == owner) {
            entry.receiver = std::move(receiver);
            return;
        }
    }
    const QMetaObject::Connection watch =
        QObject::connect(owner, &QObject::destroyed, &notifier(), [owner] { detach(owner); });
    entries().push_back(Entry{owner, watch, std::move(receiver)});
}

void CrosswordBackground::detach(QObject* owner) {
    auto& list = entries();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->owner != owner)
            continue;
        QObject::disconnect(it->watch);
        list.erase(it);
        // The signal is emitted after the erase, so a slot that calls attached(), as the chooser
        // does, sees the updated list.
        emit notifier().detached();
        return;
    }
}

bool CrosswordBackground::attached() {
    return !entries().empty();
}

bool CrosswordBackground::hand(const Picture& picture) {
    if (entries().empty() || picture.image.isNull())
        return false;
    // A receiver may detach (or attach) others while it runs: go by owners, not by positions.
    std::vector<QObject*> owners;
    for (const Entry& entry : entries())
        owners.push_back(entry.owner);
    for (QObject* owner : owners) {
        Receiver receiver;
        // Each owner's receiver is looked up again here, so an owner detached by an earlier
        // receiver has no receiver and is skipped.
        for (const Entry& entry : entries())
            if (entry.owner == owner)
                receiver = entry.receiver;
        if (receiver && !receiver(picture))
            return false;
    }
    return true;
}
