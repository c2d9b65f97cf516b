#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace ui {

// Says beside a field, for a few seconds, why a paste into it was refused
// ("Not a position: trailing words"), or what else a paste did ("Now on the
// Irish Grid"): in a tooltip at the field, and at the
// head of the field's accessible description, so that a screen reader finds
// the reason in the field while the tooltip shows it, and hears of it as the
// description changes. The notice ends early when the user goes on: a key
// in the field, or the focus leaving it.
class RefusalNotice : public QObject {
  public:
    static constexpr int kShownMs = 5000;

    explicit RefusalNotice(QObject* parent);

    // Shows the reason at `field`, in place of any notice shown before.
    void Show(QWidget& field, const QString& reason);
    // Shows any notice at `field` in the same way: what a paste did that the
    // user did not ask for in so many words ("Now on the Irish Grid").
    void Tell(QWidget& field, const QString& notice);
    // Ends the notice, if one is shown.
    void Hide();
    // Gives `field` its accessible description, behind the notice while one
    // is shown there.
    void Describe(QWidget& field, const QString& description);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTimer timer_;
    QPointer<QWidget> field_;  // where the notice is shown, if it is
    QString notice_;
    QString description_;  // the field's own description
};

}  // namespace ui
