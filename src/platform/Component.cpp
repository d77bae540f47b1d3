/*
 * The base of non-visual form components: it keeps a design position and a loading flag that
 * TReader, a friend, sets. Its DefineProperties stores "Left" and "Top", while its WriteProperties
 * writes nothing and its ReadProperty knows no name, for subclasses to extend.
 */
#include "platform/Component.h"

#include "platform/Filer.h"

TComponent::TComponent(QObject* owner) : QObject(owner) {}

void TComponent::SetDesignPosition(int left, int top) {
    FDesignLeft = left;
    FDesignTop = top;
}

void TComponent::DefineProperties(TFiler& filer) {
    const auto* ancestor = filer.Ancestor();
    // Stored when there is no ancestor or the value differs from the ancestor's.
    filer.DefineProperty(
        "Left", [this](TReader& reader) { FDesignLeft = reader.ReadInteger(); },
        [this](TWriter& writer) { writer.WriteInteger(FDesignLeft); },
        !ancestor || ancestor->FDesignLeft != FDesignLeft);
    filer.DefineProperty(
        "Top", [this](TReader& reader) { FDesignTop = reader.ReadInteger(); },
        [this](TWriter& writer) { writer.WriteInteger(FDesignTop); },
        !ancestor || ancestor->FDesignTop != FDesignTop);
}

void TComponent::WriteProperties(TWriter&) const {}

bool TComponent::ReadProperty(const QByteArray&, TReader&) {
    return false;
}
