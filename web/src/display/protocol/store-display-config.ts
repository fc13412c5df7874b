import type { DisplayAttachment, QorDisplayConfig } from '../../config/display/qor-display-config';
import type { UserDBService } from '../../data/user-db/user-db.service';
import { checkDisplayConfig } from './check-display-config';

const DATA_URL_PREFIX = /^data:[^,]*;base64,/;

/** The configuration with every attachment's data as bare Base64: the only form the document database stores. */
export function withBareAttachments(config: QorDisplayConfig): QorDisplayConfig {
  const attachments: Record<string, DisplayAttachment> = {};
  for (const [name, attachment] of Object.entries(config._attachments)) {
    attachments[name] = { content_type: attachment.content_type, data: attachment.data.replace(DATA_URL_PREFIX, '') };
  }
  return { ...config, _attachments: attachments };
}

/** Checks the document and stores it as the user's display configuration; a refused one changes nothing. */
export async function storeUserDisplayConfig(
  userDb: Pick<UserDBService, 'saveDisplayConfig'>,
  document: unknown,
): Promise<void> {
  checkDisplayConfig(document);
  await userDb.saveDisplayConfig(withBareAttachments(document as QorDisplayConfig));
}
