/*
 * Shows a modal save dialog without blocking: choose returns at once, and the response signal
 * later delivers the path or nothing.
 */
#include "shell/platform/NativeSaveDialog.h"

#include <utility>

namespace qor::shell {

namespace {

// Heap state for one open dialog, handed to the signal as raw data and freed by onResponse.
struct Pending {
    GtkFileChooserNative* chooser;
    SaveDialog::Done done;
};

void onResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    std::optional<std::string> path;
    if (response == GTK_RESPONSE_ACCEPT) {
        gchar* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
        // GTK returns null when the choice has no local path, which is then reported like a
        // cancel.
        if (chosen != nullptr) path = chosen;
        g_free(chosen);
    }
    // The callback is moved out first because pending is deleted before it runs.
    auto done = std::move(pending->done);
    g_object_unref(pending->chooser);
    delete pending;
    done(std::move(path));
}

}  // namespace

void NativeSaveDialog::choose(GtkWindow* parent, const std::string& suggestedName, Done done) {
    GtkFileChooserNative* chooser =
        gtk_file_chooser_native_new(nullptr, parent, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
    if (!suggestedName.empty()) gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), suggestedName.c_str());
    // This reference keeps the chooser alive until onResponse drops it.
    auto* pending = new Pending{chooser, std::move(done)};
    g_signal_connect(chooser, "response", G_CALLBACK(onResponse), pending);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

}  // namespace qor::shell
