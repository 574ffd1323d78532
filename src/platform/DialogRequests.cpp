/*
 * Routes each dialog request to whoever can answer it: the handler first, then the presenter, and
 * with neither set a fixed reply without any user. Both are process-wide slots, and so is the
 * queue of test mode, which installs itself as the handler and so takes precedence over a
 * presenter. Tests queue replies before the code under test asks, then read back the recorded
 * requests.
 */
#include "platform/DialogRequests.h"

#include <QCoreApplication>

#include <cstdio>
#include <deque>

namespace platform {

namespace {

DialogRequests::Handler& handlerSlot() {
    static DialogRequests::Handler h;
    return h;
}

DialogRequests::Handler& presenterSlot() {
    static DialogRequests::Handler h;
    return h;
}

struct TestQueue {
    std::deque<DialogReply> replies;
    QList<DialogRequest> requests;
};

TestQueue& testQueue() {
    static TestQueue q;
    return q;
}

// The affirmative choice of a button set: YesNoCancel gives Yes, RetryCancel gives Retry, and the
// remaining sets give Ok.
MsgAnswer firstButton(MsgButtons b) {
    return (b == MsgButtons::YesNo || b == MsgButtons::YesNoCancel) ? MsgAnswer::Yes
           : b == MsgButtons::RetryCancel                           ? MsgAnswer::Retry
                                                                    : MsgAnswer::Ok;
}

} // namespace

QString DialogRequests::appTitle(const QString& title) {
    if (!title.isEmpty()) return title;
    return QCoreApplication::applicationName().isEmpty() ? QStringLiteral("TAV")
                                                         : QCoreApplication::applicationName();
}

DialogReply DialogRequests::ask(const DialogRequest& request) {
    if (handlerSlot()) return handlerSlot()(request);
    if (presenterSlot()) return presenterSlot()(request);
    if (request.kind == DialogKind::Message) std::fprintf(stderr, "%s\n", qPrintable(request.text));
    // With nobody to ask, the reply declines: a YesNo message gets Cancel, not No, so callers must
    // handle Cancel even where no such button was offered. Only an Ok-only message gets Ok.
    DialogReply r;
    r.answer = request.kind == DialogKind::Message && request.buttons == MsgButtons::Ok ? MsgAnswer::Ok
                                                                                        : MsgAnswer::Cancel;
    return r;
}

MsgAnswer DialogRequests::message(const QString& text, const QString& title, MsgIcon icon,
                                  MsgButtons buttons) {
    return ask({DialogKind::Message, appTitle(title), text, icon, buttons, {}}).answer;
}

const DialogRequests::Handler& DialogRequests::handler() {
    return handlerSlot();
}

void DialogRequests::setHandler(Handler h) {
    handlerSlot() = std::move(h);
}

void DialogRequests::setPresenter(Handler presenter) {
    presenterSlot() = std::move(presenter);
}

void DialogRequests::enableTestMode() {
    setHandler([](const DialogRequest& request) {
        TestQueue& q = testQueue();
        q.requests << request;
        // Replies are used up in queue order, whatever the kind of request, so a test must queue
        // them in the order the dialogs appear.
        if (!q.replies.empty()) {
            DialogReply r = q.replies.front();
            q.replies.pop_front();
            return r;
        }
        DialogReply r;
        r.answer = request.kind == DialogKind::Message ? firstButton(request.buttons) : MsgAnswer::Cancel;
        return r;
    });
}

void DialogRequests::queueAnswer(MsgAnswer answer) {
    testQueue().replies.push_back({answer, {}, {}});
}

void DialogRequests::queueFileName(const QString& fileName, const QString& type) {
    // An empty file name stands for a cancelled file dialog.
    testQueue().replies.push_back({fileName.isEmpty() ? MsgAnswer::Cancel : MsgAnswer::Ok, fileName, type});
}

const QList<DialogRequest>& DialogRequests::requests() {
    return testQueue().requests;
}

void DialogRequests::clearRequests() {
    testQueue().requests.clear();
    // Unused replies go too, so they can't answer a later test's dialogs; the installed handler
    // stays.
    testQueue().replies.clear();
}

} // namespace platform
