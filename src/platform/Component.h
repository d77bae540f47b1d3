#pragma once

#include <QByteArray>
#include <QObject>

class TFiler;
class TReader;
class TWriter;

// A non-visual part of a form that a form resource can fill: the form owns it (as its QObject
// parent) and finds it by name while the resource is read.
class TComponent : public QObject {
    Q_OBJECT
public:
    explicit TComponent(QObject* owner = nullptr);

    // Where the component stood on its form at design time; kept in the form resource.
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }
    void SetDesignPosition(int left, int top);

    // True while a form resource is filling the component.
    bool IsLoading() const { return FLoading; }

    // Properties beyond the published ones; the base defines the design position "Left", "Top".
    virtual void DefineProperties(TFiler& filer);
    // Writes the published properties that differ from the writer's ancestor (all when none).
    virtual void WriteProperties(TWriter& writer) const;
    // Reads the published property of that name; false when the component has none by that name.
    virtual bool ReadProperty(const QByteArray& name, TReader& reader);

private:
    friend class TReader;

    int FDesignLeft = 0;
    int FDesignTop = 0;
    bool FLoading = false;
};
