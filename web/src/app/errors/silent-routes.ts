// Display windows show no toasts: the display itself ("/display") and a remote screen ("/display/<key>/<id>").
// The screen editors ("/display/edit", "/display/standalone-editor") are pages of the main window and do.
const DISPLAY_WINDOW_PATH = /^\/display(\/[^/]+\/[^/]+)?$/;

/** Whether a failure on this page path (without query and fragment) stays without toast. */
export function isSilentPath(path: string): boolean {
  return DISPLAY_WINDOW_PATH.test(path);
}
