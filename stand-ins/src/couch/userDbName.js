// The remote name of a user's document database: "userdb-" and each UTF-16 code unit of the id in
// lower-case hexadecimal without leading zeros.
export function userDbName(userId) {
  let hex = '';
  for (let i = 0; i < userId.length; i += 1) hex += userId.charCodeAt(i).toString(16);
  return `userdb-${hex}`;
}
