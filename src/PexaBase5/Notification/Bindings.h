#pragma once
// Registers NotificationManager and NotificationType with the script registry once per process.
void registerNotificationBindings();
