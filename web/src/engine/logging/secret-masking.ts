export const MASKED_VALUE = '[***]';

const secretMemberNames = new Set(['password', 'token', 'accesstoken', 'idtoken', 'refreshtoken', 'authorization']);

export function isSecretMemberName(name: string): boolean {
    return secretMemberNames.has(name.toLowerCase());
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
