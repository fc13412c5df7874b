// A result-page slug as the account page makes it: its slug form already (lower case, no blanks, only the slug
// alphabet), at least 3 characters, not only dots.
const SLUG = /^[a-z0-9\-._~!$&'*+,=:@]{3,100}$/;

export function isSlug(text) {
  return typeof text === 'string' && SLUG.test(text) && !/^\.+$/.test(text);
}
