#include "gui/app/FormHelpKey.h"

#include "gui/app/HelpWindow.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

namespace quarvex {

void InstallHelpKey(QWidget& window, const QString& topic)
{
    auto* key = new QShortcut(QKeySequence::HelpContents, &window);
    key->setContext(Qt::WindowShortcut);
    // Made on the first F1 only: reading the guide takes a moment.
    QObject::connect(key, &QShortcut::activated, &window, [&window, topic, help = QPointer<HelpWindow>()]() mutable {
        if (!help)
            help = new HelpWindow(&window);
        help->showTopic(topic);
    });
}

}  // namespace quarvex
