#pragma once

#include <QSpinBox>

// A whole number with up and down buttons, kept within Min..Max: a value set outside the range
// shows as the nearer bound. Changed() follows every change of the value, also one made by code.
class TRzSpinner : public QSpinBox {
    Q_OBJECT
public:
    explicit TRzSpinner(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    int Min() const { return minimum(); }
    void SetMin(int min) { setMinimum(min); }
    int Max() const { return maximum(); }
    void SetMax(int max) { setMaximum(max); }
    int Increment() const { return singleStep(); }
    void SetIncrement(int step) { setSingleStep(step); }
    int Value() const { return value(); }
    void SetValue(int value) { setValue(value); }

signals:
    void Changed();
};
