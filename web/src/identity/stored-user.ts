import { User } from './user';

/** localStorage: the last signed-in user, so the application can start offline. Always with the user's own id. */
export const STORED_USER_KEY = 'qor_user';

export function writeStoredUser(user: User): void {
  const { _id, username, firstname, lastname, email, pro, orvl, admin, vmr, groups, playerDatabases } = user;
  const record = { _id, username, firstname, lastname, email, pro, orvl, admin, vmr, groups, playerDatabases };
  localStorage.setItem(STORED_USER_KEY, JSON.stringify(record));
}

export function removeStoredUser(): void {
  localStorage.removeItem(STORED_USER_KEY);
}

/** The stored user, or nothing when there is none, it does not parse or it has no id. */
export function readStoredUser(): User | undefined {
  let record: unknown;
  try {
    record = JSON.parse(localStorage.getItem(STORED_USER_KEY) ?? 'null');
  } catch {
    return undefined;
  }
  if (!isRecord(record) || typeof record['_id'] !== 'string' || record['_id'] === '') {
    return undefined;
  }
  return {
    _id: record['_id'],
    username: textOr(record['username'], ''),
    firstname: textOr(record['firstname'], undefined),
    lastname: textOr(record['lastname'], undefined),
    email: textOr(record['email'], ''),
    groups: texts(record['groups']),
    pro: Boolean(record['pro']),
    orvl: Boolean(record['orvl']),
    admin: Boolean(record['admin']),
    vmr: Boolean(record['vmr']),
    playerDatabases: texts(record['playerDatabases']),
  };
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function textOr<T>(value: unknown, fallback: T): string | T {
  return typeof value === 'string' ? value : fallback;
}

function texts(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
}
