export const MASKED_VALUE = '[***]';

// Parts of a name, so that "apiToken", "webhookSecret" or "newPassword" are masked too.
const SECRET_NAME_PARTS = ['password', 'token', 'secret', 'authorization'];

export function isSecretMemberName(name: string): boolean {
    const lowered = name.toLowerCase();
    return SECRET_NAME_PARTS.some((part) => lowered.includes(part));
}

/** A copy in which every member with a secret's name, at any depth, holds the mask instead. */
export function maskSecrets(value: unknown): unknown {
    if (Array.isArray(value)) return value.map(maskSecrets);
    if (!isPlainRecord(value)) return value;
    const masked: Record<string, unknown> = {};
    for (const [name, member] of Object.entries(value))
        masked[name] = isSecretMemberName(name) ? MASKED_VALUE : maskSecrets(member);
    return masked;
}

function isPlainRecord(value: unknown): value is Record<string, unknown> {
    if (value === null || typeof value !== 'object') return false;
    const prototype = Object.getPrototypeOf(value);
    return prototype === Object.prototype || prototype === null;
}
