import type { DisplayAttachment } from '../../../config/display/qor-display-config';

/**
 * The address an `<img>` shows an attachment by. Attachments are stored as bare Base64; a complete data URL, as
 * older documents hold, is used as it is. What is not an image draws nothing.
 */
export function attachmentSource(attachment: DisplayAttachment | undefined): string | undefined {
  if (!attachment || !attachment.content_type?.startsWith('image/') || !attachment.data) return undefined;
  if (attachment.data.startsWith('data:')) return attachment.data;
  return `data:${attachment.content_type};base64,${attachment.data}`;
}
