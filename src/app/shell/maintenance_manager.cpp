/*
 * Chooses the text at each enabling, so a message changed while the notice shows waits for the
 * next.
 */
#include "app/shell/maintenance_manager.h"

void MaintenanceManager::OnEnable() {
    originalText->SetActive(MessageString.isEmpty());
    serverText->SetActive(!MessageString.isEmpty());
    serverText->SetText(MessageString);
}

REGISTER_QML_TYPE(MaintenanceManager)
#include "moc_maintenance_manager.cpp"
