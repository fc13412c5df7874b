import { isSecretMemberName, MASKED_VALUE } from '../engine/logging/secret-masking';

// Three Base64url parts, the first a JSON header: a signed token of the identity service.
const JWT = /eyJ[A-Za-z0-9_-]*\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+/g;
// A JSON member, or a query parameter, whose name contains a secret's name: the value up to its end.
const SECRET_JSON_MEMBER =
  /("[^"\\]*(?:password|token|secret|authorization)[^"\\]*"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,}\]\s]+)/gi;
const SECRET_QUERY_PARAMETER = /([?&][^=&#\s]*(?:password|token|secret|authorization)[^=&#\s]*=)[^&#\s]*/gi;

/** A text without signed tokens and without the values of secret members and parameters. */
export function scrubText(text: string): string {
  return text
    .replace(JWT, MASKED_VALUE)
    .replace(SECRET_JSON_MEMBER, `$1"${MASKED_VALUE}"`)
    .replace(SECRET_QUERY_PARAMETER, `$1${MASKED_VALUE}`);
}

/** A copy of a JSON value in which secret members hold the mask and every text is scrubbed. */
export function scrubValue<T>(value: T): T {
  return scrubbed(value) as T;
}

function scrubbed(value: unknown): unknown {
  if (typeof value === 'string') return scrubText(value);
  if (Array.isArray(value)) return value.map(scrubbed);
  if (value === null || typeof value !== 'object') return value;
  return Object.fromEntries(
    Object.entries(value).map(([name, member]) => [name, isSecretMemberName(name) ? MASKED_VALUE : scrubbed(member)]),
  );
}

/** The page address without its query and fragment, where secrets of a sign-in or a link may travel. */
export function addressWithoutQuery(address: string): string {
  return address.replace(/[?#].*$/s, '');
}
