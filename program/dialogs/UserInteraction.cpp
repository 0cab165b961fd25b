/*
 * Keeps the interaction in use in one file-level pointer, which each SetUserInteraction call
 * replaces.
 */
#include "program/dialogs/UserInteraction.h"

namespace {

UserInteraction* currentInteraction = nullptr;

} // namespace

UserInteraction& GetUserInteraction()
{
    return *currentInteraction;
}

void SetUserInteraction(UserInteraction* interaction)
{
    currentInteraction = interaction;
}
