#pragma once

#include <QString>

// Switches analytics on for the user, logs the login and then checks for a return visit. Once a run.
void StartAnalytics(const QString& userId);
