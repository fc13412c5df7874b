/** The local name of a user's document database. */
export function localUserDbName(userId: string): string {
  return `userdb-${userId}`;
}

/** The name on the document-database server: each UTF-16 code unit of the id in lower-case hex, no leading zeros. */
export function remoteUserDbName(userId: string): string {
  let hex = '';
  for (let index = 0; index < userId.length; index++) hex += userId.charCodeAt(index).toString(16);
  return `userdb-${hex}`;
}
